/*
 * Checks the registration form and passes it to the lobby manager. Register sends nothing while
 * FirstObjection finds a fault, and shows that fault instead. The outcome arrives later through
 * OnRegistered, which closes the form, or OnRegistrationRefused, which leaves it open with the
 * error.
 */
#include "frontend/login/UIRegister.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/text/Characters.h"
#include "foundation/text/ClientScriptableString.h"
#include "frontend/login/UILogin.h"
#include "net/lobby/LobbyNetworkManager.h"

namespace ebrin {
namespace {

constexpr int kShortestPassword = 6;

void FlipBox(SceneObject& unticked, SceneObject& ticked) {
    // The ticked box takes the old state of the unticked one, so it must be set first; in the
    // reverse order both would end up alike.
    ticked.SetActive(unticked.IsActive());
    unticked.SetActive(!unticked.IsActive());
}

bool LooksLikeEmail(std::string_view text) {
    const auto holdsAfterStart = [text](char sign) { return text.find(sign) != text.npos && text.front() != sign; };
    return holdsAfterStart('@') && holdsAfterStart('.');
}

}  // namespace

REGISTER_COMPONENT(UIRegister);

void UIRegister::OnCreate() {
    LobbyWindows::m_Register.Set(this);
}

void UIRegister::OnStart() {
    m_TextError->SetText("");
}

void UIRegister::CGUButton() {
    FlipBox(*CGUUncheckBox, *CGUCheckBox);
}

void UIRegister::NewsLetterButton() {
    FlipBox(*NewsLetterUncheckBox, *NewsLetterCheckBox);
}

// Reports one problem at a time, in this order. The check for the lobby manager also protects its
// use in Register.
std::optional<eClientStrings> UIRegister::FirstObjection() const {
    if (CGUUncheckBox->IsActive()) return eClientStrings::ErrorCGU;
    if (std::cmp_less(Characters::Count(m_Password->GetText()), kShortestPassword))
        return eClientStrings::ErrorPassword;
    if (!LooksLikeEmail(m_Account->GetText())) return eClientStrings::ErrorEmail;
    if (!m_UILogin->m_LobbyManager) return eClientStrings::ConnectionError;
    return std::nullopt;
}

void UIRegister::Register() {
    if (const auto objection = FirstObjection()) return m_TextError->SetText(Localised(*objection));
    m_UILogin->m_LobbyManager->RegisterClient(m_Account->GetText(), m_Password->GetText(),
                                              NewsLetterCheckBox->IsActive());
}

LoginDatas UIRegister::TypedAccount() const {
    return {.m_AccountName = m_Account->GetText(), .m_Pwd = m_Password->GetText()};
}

void UIRegister::OnRegistered() {
    m_Panel->SetActive(false);
    m_TextError->SetText("");
}

void UIRegister::OnRegistrationRefused(const std::string& error) {
    m_TextError->SetText(error);
}

}  // namespace ebrin
