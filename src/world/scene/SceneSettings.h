#pragma once

#include "engine/scene/Component.h"
#include "foundation/runtime/Role.h"

namespace ebrin {

class Player;
class Respawn;

/// Each map scene has one, on an object tagged "SceneSettings".
class SceneSettings : public Component {
public:
    COMPONENT(SceneSettings, Component, m_RespawnList)

    std::vector<OptionalRef<Respawn>> m_RespawnList;
};

// For a server.
namespace Utils {

extern Ref<SceneSettings> m_SceneSettings;

/// Both throw when the open scenes have no settings.
void UpdateServerSettings();
void SetServerType(eServerType type);

/// The nearest of the respawn points that the player has discovered or, failing that, of all.
Vec2 GetNearestStartPosition(const Ref<Player>& player);

}  // namespace Utils
}  // namespace ebrin
