/*
 * Looks up a face in the portrait catalogue by id and shows it with a name.
 */
#include "hud/portraits/UIPortraitAndNameNpc.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/catalogues/ClientScriptablePortrait.h"

namespace ebrin {

REGISTER_COMPONENT(UIPortraitAndNameNpc);

void UIPortraitAndNameNpc::UpdateMonster(std::int16_t portraitId, const std::string& name) {
    // Leaves before the lookup, so a negative id never reaches the catalogue; zero does.
    if (portraitId < 0) return Hide();
    Show();
    m_Sprite->SetSprite(ClientScriptablePortrait::GetClientScriptablePortrait(portraitId).m_Icon);
    m_NameText->SetText(name);
}

}  // namespace ebrin
