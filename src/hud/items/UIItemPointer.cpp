/*
 * Drives the hover tooltip and the right-click action popup for one item slot. Entering decides
 * whether the pointer counts as hovering, and the per-frame update acts only while that flag
 * stands. Leaving and disabling both end in EndHover, which hides the tooltip. Items in the
 * personal bag are shown by inventory index, others by the item itself.
 */
#include "hud/items/UIItemPointer.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"
#include "hud/items/UIHoverItemDetails.h"
#include "hud/items/UIItemAction.h"
#include "hud/items/UIItemInformation.h"
#include "hud/registry/UIUtils.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

/// On the side that has more room.
void PlaceBeside(UiRect& tooltip, UiRect& view) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = view.WorldCorners();
    // The two x values add up to twice the slot's centre, hence the whole width: a slot from 100
    // to 160 on a screen 800 wide gives 260, so the tooltip goes right.
    const bool goesRight = topLeft.x + topRight.x < static_cast<float>(Screen::Width());
    tooltip.SetPivot({goesRight ? 0 : 1, 1});
    tooltip.RebuildLayout();
    tooltip.Object().SetPosition(goesRight ? topRight : topLeft);
}

}  // namespace

REGISTER_COMPONENT(UIItemPointer);

void UIItemPointer::OnPointerEnter(const PointerEvent&) {
    const Ref<UIHoverItemDetails> tooltip = UIUtils::m_UIHoverItemDetails;
    m_IsHovered = tooltip && Input::Touches().empty() && !Input::IsMouseAsFinger();
    // An empty slot still counts as hovered, so OnUpdate has to ask HoldsBagItem before it opens
    // the popup.
    if (!m_IsHovered || m_Slot->item().m_Amount == 0) return;

    HoldsBagItem() ? tooltip->ShowIndex(InventoryIndex()) : tooltip->Show(m_Slot->item());
    PlaceBeside(UiRect::Of(tooltip->m_ItemInfo->Object()), UiRect::Of(Object()));
}

void UIItemPointer::OnUpdate() {
    if (!m_IsHovered) return;
    if (Input::AnyKeyDown()) UIUtils::m_UIHoverItemDetails->Hide();
    if (Input::GetMouseButtonDown(MouseButton::Right) && HoldsBagItem()) {
        const Item& item = m_Slot->item();
        if (item.IsUsable() || item.destroyable()) UIUtils::m_UIItemAction->ShowItemAction(m_Slot, InventoryIndex());
    }
}

void UIItemPointer::EndHover() {
    // The flag is cleared as it is read, so an exit followed by a disable hides the tooltip only
    // once.
    if (std::exchange(m_IsHovered, false) && UIUtils::m_UIHoverItemDetails) UIUtils::m_UIHoverItemDetails->Hide();
}

bool UIItemPointer::HoldsBagItem() const {
    return m_Slot->item().m_Amount > 0 && m_Slot->m_InventoryType == UIBagSlot::eInventoryType::PersonalBag;
}

int UIItemPointer::InventoryIndex() const {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    return player ? ShownItem::Of(m_Slot->item()).IndexIn(*player) : -1;
}

}  // namespace ebrin
