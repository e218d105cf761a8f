#pragma once

#include "foundation/records/Dungeon.h"
#include "hud/queue/UIQueueInvite.h"

namespace ebrin {

/// The offer of a place in a battleground. It lasts until its countdown ends, which an answer brings about.
class UILFGBattlegroundInvite : public UIQueueInvite {
public:
    COMPONENT(UILFGBattlegroundInvite, UIQueueInvite)

    void Show(std::uint32_t mapId, eLFGType type, std::int32_t milliseconds);
};

}  // namespace ebrin
