/*
 * Shows the name and icon of the item in the slot given to SetItemIndex, reading the player again
 * at each update so that a change of equipment needs no further call.
 */
#include "hud/equipment/UICurrentAspectViewer.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UICurrentAspectViewer);

void UICurrentAspectViewer::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    const Item item = player->GetItemOnSlot(m_IndexItem);
    const bool isWorn = item.m_Amount != 0;
    m_ItemName->SetText(isWorn ? item.m_Name.GetStringForLocal(Local::EN) : "No item");
    // An empty slot makes the icon transparent, because the sprite of the last item stays set.
    m_ItemIcon->SetColor(Color::White().WithAlpha(isWorn ? 1 : 0));
    if (isWorn) m_ItemIcon->SetSprite(item.icon());
    m_EquipButton->SetInteractable(false);
}

}  // namespace ebrin
