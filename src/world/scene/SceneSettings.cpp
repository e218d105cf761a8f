/*
 * Finds the scene's settings and picks the place where a player returns. Setting the server type
 * loads the settings first, and the respawn search then reads them through the shared
 * m_SceneSettings. The search prefers points that the player has discovered and falls back to all
 * points when there are none.
 */
#include "world/scene/SceneSettings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "world/player/Player.h"
#include "world/scene/Respawn.h"

namespace ebrin {

REGISTER_COMPONENT(SceneSettings);

namespace Utils {
namespace {

constexpr Vec2 kLastResortStart{-99.5f, -18.5f};

std::vector<Ref<Respawn>> RespawnPoints() {
    std::vector<Ref<Respawn>> points;
    // Without settings the list is empty, which callers treat like a scene without respawn points.
    if (!m_SceneSettings) return points;
    for (const auto& point : m_SceneSettings->m_RespawnList) {
        if (point) {
            points.push_back(point);
        } else {
            Log::Info("WARNING !! SceneSettings contain null resapwn List");
        }
    }
    return points;
}

}  // namespace

Ref<SceneSettings> m_SceneSettings;

void UpdateServerSettings() {
    const Ref<SceneObject> holder = FindByTag("SceneSettings");
    // Without a tagged holder the former value stays; a holder that lacks the component sets it to
    // null. Both cases end in the exception below.
    if (holder) m_SceneSettings = holder->GetComponent<SceneSettings>();
    if (holder && m_SceneSettings) return;
    Log::Info("SceneSettings i wrong");
    throw std::runtime_error("ERROR : SceneSettings not loaded.");
}

void SetServerType(eServerType type) {
    // Throws if the settings are missing, so m_ServerType changes only after they have been found.
    UpdateServerSettings();
    m_ServerType = type;
    Log::Info("This server is a {}.", EnumName(type));
}

Vec2 GetNearestStartPosition(const Ref<Player>& player) {
    if (!player) {
        Log::Info("ERROR : GetNearestStartPosition : Player null !");
        return kLastResortStart;
    }

    const std::vector<Ref<Respawn>> points = RespawnPoints();
    // With nowhere to send the player, the current position is returned. This also guarantees that
    // candidates is not empty below.
    if (points.empty()) return player->Position();

    std::vector<Ref<Respawn>> discovered;
    for (const std::uint32_t id : player->RespawnList()) {
        const auto point = std::find_if(points.begin(), points.end(), [=](auto& p) { return p->m_RespawnId == id; });
        // Discovered ids that have no point in this scene are ignored.
        if (point != points.end()) discovered.push_back(*point);
    }

    // Fewer points than list entries means that null entries were left out.
    if (discovered.empty() && points.size() < m_SceneSettings->m_RespawnList.size())
        Log::Info("WARNING !! SceneSettings contain null resapwn List for add Dank camp");
    // A discovered point wins even if another is closer: at distance 40 it is chosen over an
    // undiscovered one at 5.
    const auto& candidates = discovered.empty() ? points : discovered;
    const auto distance = [from = player->Object().Position()](auto& point) {
        return glm::distance(from, point->Position());
    };
    // Dereferencing is valid because there is at least one candidate; on equal distances the first
    // one wins.
    return (*std::ranges::min_element(candidates, {}, distance))->Position();
}

}  // namespace Utils
}  // namespace ebrin
