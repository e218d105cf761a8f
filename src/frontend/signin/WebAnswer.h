#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/Http.h"

namespace ebrin {

class Component;

/// What the web services of the login screen have in common: short JSON answers, which are not trusted.
namespace WebAnswer {

/// Bounds on the size of an answer and on the wait for it.
HttpOptions Limits();

/// The address or the key of a service, or "" when it is not configured.
std::string Setting(std::string_view key);

/// Calls `done` on the main thread, with a discarded value for a body that is not JSON. Ends with `host`.
void Await(Component& host, HttpTransfer transfer,
           std::function<void(const HttpTransfer&, const nlohmann::json&)> done);

/// Null where `object` is no object, or lacks the member.
const nlohmann::json& Member(const nlohmann::json& object, const char* name);

/// A string without its quotes, a number or a flag as it is written, and "" for anything else.
std::string TextOf(const nlohmann::json& object, const char* name);

}  // namespace WebAnswer
}  // namespace ebrin
