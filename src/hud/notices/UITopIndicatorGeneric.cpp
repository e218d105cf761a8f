/*
 * Shows or hides the banner as the server's flag says, and hides it too when LoadingScreen raises
 * its signal. Hiding leaves the old text in place, so SetText writes the text every time it opens
 * the panel.
 */
#include "hud/notices/UITopIndicatorGeneric.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/scenes/LoadingScreen.h"
#include "world/entity/Entity.h"

namespace ebrin {

REGISTER_COMPONENT(UITopIndicatorGeneric);

void UITopIndicatorGeneric::OnCreate() {
    LoadingScreen::m_OnDisableOnLoad.Connect(this, &UITopIndicatorGeneric::Hide);
    Listen(&Entity::TargetSendGenericTextIndicator, this,
           [this](bool show, const std::string& text) { show ? SetText(text) : Hide(); });
}

void UITopIndicatorGeneric::SetText(const std::string& text) {
    m_Panel->SetActive(true);
    m_Text->SetText(text);
}

}  // namespace ebrin
