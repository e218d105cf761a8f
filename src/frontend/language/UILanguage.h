#pragma once

#include "engine/scene/Component.h"
#include "foundation/text/GossipText.h"

namespace ebrin {

class Button;
class Text;

/// One entry of the list of languages.
class UIFocusLang : public Component {
public:
    COMPONENT(UIFocusLang, Component, m_Text, m_Background, m_Arrow, m_Button)

    Ref<Text> m_Text;
    /// These two mark the current language.
    Ref<SceneObject> m_Background;
    Ref<SceneObject> m_Arrow;
    Ref<Button> m_Button;
};

/// Shows the client's language, and unfolds into a list to change it.
class UILanguage : public Component {
public:
    COMPONENT(UILanguage, Component, m_ChosenItem, m_LangChosen, m_Menu, m_DropZone, m_PrefabItem)
    HANDLERS(ShowOptions)

    /// English, unless another has been chosen on this device.
    static Local PreferredLanguage();

    void ShowOptions();
    /// Stores it, applies it, and tells the map server, if there is one.
    void ChangeLanguage(Local language);
    void ShowClientLanguage();

    void OnUpdate() override { ShowClientLanguage(); }

private:
    void SetOpen(bool open);

    Ref<SceneObject> m_ChosenItem;
    Ref<Text> m_LangChosen;
    Ref<SceneObject> m_Menu;
    Ref<SceneObject> m_DropZone;
    Ref<UIFocusLang> m_PrefabItem;
};

}  // namespace ebrin
