/*
 * Asks for a name on behalf of another component. Show stores the caller and opens the panel, and
 * the validate or cancel handler reports to that caller and then hides the panel and empties the
 * field.
 */
#include "hud/popups/UIActionByNamePopup.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace ebrin {

REGISTER_COMPONENT(UIActionByNamePopup);

void UIActionByNamePopup::OnCreate() {
    m_CancelButton->m_OnClick.SetListener(this, [this] { m_Panel->SetActive(false); });
}

void UIActionByNamePopup::ShowPanel(const std::string& message, const std::string& ok, const std::string& cancel) {
    m_InfoText->SetText(message);
    m_ValidateButtonText->SetText(ok);
    m_CancelButtonText->SetText(cancel);
    m_Panel->SetActive(true);
}

void UIActionByNamePopup::Hide() {
    m_InputText->SetText("");
    m_Panel->SetActive(false);
}

void UIActionByNamePopup::OnValidateButton() {
    // The text must be read before Hide empties it. As Hide follows the callback, a caller that
    // shows the popup again from inside FunctionOnAccept has it closed at once. If the caller is
    // gone, the popup just closes.
    if (IUIActionByName* caller = m_CallingClassInstance.Get()) caller->FunctionOnAccept(m_InputText->GetText());
    Hide();
}

void UIActionByNamePopup::OnCancelButton() {
    if (IUIActionByName* caller = m_CallingClassInstance.Get()) caller->FunctionOnCancel();
    Hide();
}

}  // namespace ebrin
