/*
 * Titles the invitation by the kind of group and hands the map and the countdown to the shared
 * queue offer.
 */
#include "frontend/battleground/UILFGBattlegroundInvite.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/text/ClientScriptableString.h"

namespace ebrin {

REGISTER_COMPONENT(UILFGBattlegroundInvite);

void UILFGBattlegroundInvite::Show(std::uint32_t mapId, eLFGType type, std::int32_t milliseconds) {
    // Any type other than Battleground gets the dungeon text.
    nameText->SetText(Localised(type == eLFGType::Battleground ? eClientStrings::ArenaOpenStatement
                                                               : eClientStrings::DungeonOpenStatement));
    Offer(mapId, milliseconds);
}

}  // namespace ebrin
