/*
 * Carries a web request from start to callback and reads fields from its JSON answer. Await starts
 * a routine on the host that looks at the transfer once a frame, and Member and TextOf give null
 * or "" instead of throwing.
 */
#include "frontend/signin/WebAnswer.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "foundation/config/ScriptableConfig.h"

namespace ebrin::WebAnswer {
namespace {

constexpr std::size_t kLongestAnswer = std::size_t{256} * 1024;
constexpr std::chrono::seconds kLongestWait{60};

// Takes its arguments by value, because the routine outlives the call to Await and must own them
// while suspended.
Routine Poll(HttpTransfer transfer, std::function<void(const HttpTransfer&, const nlohmann::json&)> done) {
    while (!transfer.IsDone()) co_await NextFrame{};
    done(transfer, nlohmann::json::parse(transfer.Body(), nullptr, /*allow_exceptions=*/false));
}

}  // namespace

HttpOptions Limits() {
    return {.m_TotalTimeout = kLongestWait, .m_MaxBodySize = kLongestAnswer};
}

std::string Setting(std::string_view key) {
    return ScriptableConfig::HasKeyValueConfig(key) ? ScriptableConfig::GetStringForKey(key) : "";
}

void Await(Component& host, HttpTransfer transfer,
           std::function<void(const HttpTransfer&, const nlohmann::json&)> done) {
    host.StartRoutine(Poll(std::move(transfer), std::move(done)));
}

const nlohmann::json& Member(const nlohmann::json& object, const char* name) {
    // Static, so that the returned reference stays valid after the call.
    static const nlohmann::json kNone;
    const auto found = object.find(name);
    return found == object.end() ? kNone : *found;
}

std::string TextOf(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Member(object, name);
    if (value.is_string()) return value.get<std::string>();
    // The number 400 gives "400" and true gives "true".
    return value.is_number() || value.is_boolean() ? value.dump() : "";
}

}  // namespace ebrin::WebAnswer
