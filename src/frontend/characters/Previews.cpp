#include "frontend/characters/Previews.h"

#include "appearance/player/PlayerSkin.h"
#include "world/player/Player.h"

namespace ebrin {

void Previews::SetRace(Player& preview, eRace race) {
    if (race != eRace::MAX) preview.m_Characteristic.m_Race = static_cast<std::uint8_t>(race);
    Utils::SetPlayerSkin(preview, preview.m_Characteristic.m_Race);
}

void Previews::SetVisualEquipmentForPlayer(std::span<const ItemVisualInformation> looks, Player& preview) {
    preview.m_Inventory.Clear();
    for (const ItemVisualInformation& look : looks) {
        preview.m_Inventory.Add({.m_Id = static_cast<std::uint16_t>(look.m_ItemVisualId)});
    }
}

void Previews::Replace(Ref<Player>& held, const Ref<Player>& preview) {
    if (held) held->Object().Destroy();
    held = preview;
}

}  // namespace ebrin
