#pragma once

#include "foundation/records/Dungeon.h"
#include "hud/queue/UIQueueInvite.h"

namespace ebrin {

/// The offer of a place in a dungeon. When its time runs out it closes without an answer.
class UILFGDungeonInvite : public UIQueueInvite {
public:
    COMPONENT(UILFGDungeonInvite, UIQueueInvite, m_DifficultyIcons, m_IconPrefab)

    void Show(std::uint32_t mapId, eLFGType type, std::uint8_t difficulty, std::int32_t milliseconds);

    void OnCreate() override;

private:
    Ref<SceneObject> m_DifficultyIcons, m_IconPrefab;
};

}  // namespace ebrin
