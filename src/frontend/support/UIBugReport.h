#pragma once

#include "engine/scene/Component.h"
#include "hud/menu/IFullMenuInterface.h"

namespace ebrin {

class InputField;

/// The menu's support tab: it sends a report, or asks the server to free a stuck character.
class UIBugReport : public Component, public IFullMenuInterface {
public:
    COMPONENT(UIBugReport, Component, m_InputFieldSubject, m_InputFieldDescription)
    HANDLERS(Hide, SendBug, UnstuckPlayer)

    void Show() override { Object().SetActive(true); }
    void Hide() override { Object().SetActive(false); }
    bool IsShown() const override { return Object().IsActive(); }

    void SendBug();
    void UnstuckPlayer();

private:
    Ref<InputField> m_InputFieldSubject;
    Ref<InputField> m_InputFieldDescription;
};

}  // namespace ebrin
