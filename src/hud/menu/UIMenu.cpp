/*
 * Switches a tab between its two backgrounds.
 */
#include "hud/menu/UIMenu.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "hud/menu/UISideBar.h"
#include "hud/menu/UISideMenu.h"

namespace ebrin {

REGISTER_COMPONENT(UIMenu);
REGISTER_COMPONENT(UIMenuButton);
REGISTER_COMPONENT(UIMenuCharacter);

void UIMenuButton::SetFocused(bool focused) {
    ShowBackground(focused);
    // The button's target graphic follows the background that is visible; otherwise its state
    // changes would act on the hidden image.
    m_Button->SetTargetGraphic((focused ? m_BackgroundActivated : m_BackgroundDisactivated)->GetComponent<Image>());
}

void UIMenuButton::ShowBackground(bool activated) {
    m_BackgroundActivated->SetActive(activated);
    m_BackgroundDisactivated->SetActive(!activated);
}

}  // namespace ebrin
