/*
 * Wraps an item information window as a tooltip and closes it on key presses. Opening depends on a
 * tutorial flag, while Hide works whatever the flag says.
 */
#include "hud/items/UIHoverItemDetails.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Register.h"
#include "foundation/controls/Controls.h"
#include "foundation/runtime/TutorialFlags.h"
#include "hud/items/UIItemInformation.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

bool MoveKeyWentDown() {
    using enum eControlName;
    return std::ranges::any_of(std::array{move_up, move_down, move_left, move_right},
                               [](eControlName control) { return Input::GetKeyDown(Controls::KeyFor(control)); });
}

}  // namespace

REGISTER_COMPONENT(UIHoverItemDetails);

void UIHoverItemDetails::ShowIndex(int index) {
    if (TutorialFlags::m_Current.m_ShowItemDetails) m_ItemInfo->ShowBagItem(index);
}

void UIHoverItemDetails::Show(const Item& item) {
    // Shown as another inventory's item, it carries no bag index, so the window will not send a
    // use or delete command for it.
    if (TutorialFlags::m_Current.m_ShowItemDetails) m_ItemInfo->Show(item, UIBagSlot::eInventoryType::OtherInventory);
}

void UIHoverItemDetails::Hide() {
    m_ItemInfo->Hide();
}

void UIHoverItemDetails::OnFixedUpdate() {
    if (!Input::AnyKeyDown() || !Utils::ClientLocalPlayer()) return;
    // One exempt key is enough: if a movement key goes down in the same step as another key, the
    // tooltip stays.
    if (!Input::GetMouseButtonDown(MouseButton::Left) && !MoveKeyWentDown()) Hide();
}

}  // namespace ebrin
