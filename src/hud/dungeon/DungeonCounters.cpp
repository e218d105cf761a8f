/*
 * Shows two dungeon numbers that are refreshed in different ways: the chest count changes when a
 * call brings a new one, while the bonus is read from the local player on each update.
 */
#include "hud/dungeon/DungeonCounters.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UICursedChestCounter);
REGISTER_COMPONENT(UIDungeonBonusItem);

void UICursedChestCounter::OnCreate() {
    Listen(&PlayerCalls::TargetUpdateCurseChestCount, this, &UICursedChestCounter::SetNumber);
}

void UICursedChestCounter::SetNumber(std::uint16_t number) {
    m_Text->SetText(std::to_string(number));
}

void UIDungeonBonusItem::OnUpdate() {
    // Without a player, the last number stays on screen.
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) {
        m_TextDungeonBonus->SetText(std::to_string(player->DungeonRewardItemBonus()));
    }
}

}  // namespace ebrin
