/*
 * Tells a long press from a tap: holding for m_SpeedHolding seconds shows the details, and a click
 * selects the item in the enclosing pack or, without one, shows the details.
 */
#include "hud/loot/UIPackSlotItem.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "hud/items/UIHoverItemDetails.h"
#include "hud/loot/UIPackSlot.h"
#include "hud/registry/UIUtils.h"
#include "hud/slots/UIDragAndDropable.h"

namespace ebrin {

REGISTER_COMPONENT(UIPackSlotItem);

void UIPackSlotItem::OnBeginHold() {
    // Stops the earlier wait while its handle is still held, so a new press counts from the start.
    m_Hold.Stop();
    m_Hold = CallAfter(m_SpeedHolding, [this] { ShowDetails(); });
}

void UIPackSlotItem::OnClick() {
    const Ref<UIPackSlot> pack = Object().GetComponentInParents<UIPackSlot>();
    pack ? pack->SelectedIndex(m_Index) : ShowDetails();
}

void UIPackSlotItem::ShowDetails() const {
    if (UIUtils::m_UIClickItemDetails) UIUtils::m_UIClickItemDetails->Show(item());
}

}  // namespace ebrin
