#pragma once

#include <string>

#include "engine/core/Provider.h"
#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class Text;

/// Whoever asks the player for a name.
class IUIActionByName {
public:
    virtual void FunctionOnAccept(const std::string& name) = 0;
    virtual void FunctionOnCancel() = 0;

protected:
    ~IUIActionByName() = default;
};

/// A message, a field for a name, and two buttons.
class UIActionByNamePopup : public Component {
public:
    COMPONENT(UIActionByNamePopup, Component, m_Panel, m_InfoText, m_ValidateButton, m_CancelButton,
              m_ValidateButtonText, m_CancelButtonText, m_InputText)
    HANDLERS(Hide, OnValidateButton, OnCancelButton)

    /// The caller is a component that implements IUIActionByName.
    template <class Caller>
    void Show(Caller* caller, const std::string& message, const std::string& ok, const std::string& cancel) {
        m_CallingClassInstance.Set(caller);
        ShowPanel(message, ok, cancel);
    }
    void Hide();

    void OnValidateButton();
    void OnCancelButton();

    void OnCreate() override;

    Ref<SceneObject> m_Panel;

private:
    void ShowPanel(const std::string& message, const std::string& ok, const std::string& cancel);

    Ref<Text> m_InfoText;
    Ref<Button> m_ValidateButton;
    Ref<Button> m_CancelButton;
    Ref<Text> m_ValidateButtonText;
    Ref<Text> m_CancelButtonText;
    Ref<Text> m_InputText;
    Provider<IUIActionByName> m_CallingClassInstance;
};

}  // namespace ebrin
