#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace ebrin {

class Component;

// Either action may be empty.

/// Takes a fraction from 0 to 1.
using ProgressAction = std::function<void(float)>;
using ErrorAction = std::function<void(const std::string&)>;

/// Fetches one catalogue on `host` and fills its process-wide table. It ends when the fetch has, failed or not.
using CatalogueLoader = Routine (*)(Ref<Component> host, ProgressAction progress, ErrorAction error);

}  // namespace ebrin
