#pragma once

#include "engine/core/Asset.h"

namespace ebrin {

/// A base for assets whose name is read every frame. Every asset keeps its name, so reading it never allocates.
using ScriptableObjectNonAlloc = Asset;

}  // namespace ebrin
