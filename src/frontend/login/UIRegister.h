#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "foundation/text/ClientStringKeys.h"
#include "net/lobby/LobbyWindows.h"

namespace ebrin {

class InputField;
class Text;
class UILogin;

/// The form that creates an account. The lobby manager logs it in once it is accepted.
class UIRegister : public Component, public IRegisterWindow {
public:
    COMPONENT(UIRegister, Component, m_UILogin, m_Panel, CGUUncheckBox, CGUCheckBox, NewsLetterUncheckBox,
              NewsLetterCheckBox, m_TextError, m_Account, m_Password)
    HANDLERS(CGUButton, NewsLetterButton, Register)

    /// The box of the terms of use.
    void CGUButton();
    void NewsLetterButton();
    void Register();

    LoginDatas TypedAccount() const override;
    void OnRegistered() override;
    void OnRegistrationRefused(const std::string& error) override;

    void OnCreate() override;
    void OnStart() override;

    Ref<SceneObject> m_Panel;

private:
    std::optional<eClientStrings> FirstObjection() const;

    Ref<UILogin> m_UILogin;
    Ref<SceneObject> CGUUncheckBox;
    Ref<SceneObject> CGUCheckBox;
    Ref<SceneObject> NewsLetterUncheckBox;
    Ref<SceneObject> NewsLetterCheckBox;
    Ref<Text> m_TextError;
    Ref<InputField> m_Account;
    Ref<InputField> m_Password;
};

}  // namespace ebrin
