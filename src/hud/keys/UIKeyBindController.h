#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/controls/Controls.h"

namespace ebrin {

class InputField;
class Text;
class UISkillbar;
struct InputEvent;

struct KeyBindButton {
    eControlName m_Name = eControlName::move_up;
    /// The label of a button whose object is named as the control.
    Ref<Text> m_TextButton;
    FIELDS(KeyBindButton, m_Name, m_TextButton)
};

/// Loads, changes and saves the bindings of Controls::m_KeysControls, and turns keys into windows (KeyCommands.cpp).
class UIKeyBindController : public Component {
public:
    COMPONENT(UIKeyBindController, Component, m_OptionPanel, m_CharacterPanel, m_SkillBar, m_ItemBar, m_KeyBindButtons,
              m_InputFiled)
    HANDLERS(ResetKey, SaveKey, ChatOpen)

    static constexpr std::string_view kCacheFile = "KeybindM";

    /// The next key, or extra mouse button, goes to the control of this button.
    void ChangeKey(const Ref<SceneObject>& button);
    void ResetKey();
    /// Only closes the options: each change is saved as it is made.
    void SaveKey() { m_OptionPanel->SetActive(false); }

    /// Throws when a control that can be rebound has no button.
    void SetTextOnOptionButton(eControlName control, std::string text);
    void AssignSkillBarKeys();
    void AssignItemBarKeys();

    void ChatOpen();
    bool AnyInputFiledFocus() const;

    void OnStart() override;
    void OnUpdate() override;

private:
    /// False unless the file gives every control a key.
    bool LoadKeys();
    void Bind(eControlName control, KeyCode key);
    void Commit();
    bool IsKnown(eControlName control) const;
    void CaptureKey(const InputEvent& event);
    void StopWaiting();

    /// False when the chat keeps this frame's keys.
    bool HandleChatKey();

    Ref<SceneObject> m_OptionPanel;
    /// No key is a command while the character window is showing.
    Ref<SceneObject> m_CharacterPanel;
    Ref<UISkillbar> m_SkillBar;
    /// Above the item bar's five slots.
    OptionalRef<SceneObject> m_ItemBar;
    std::vector<KeyBindButton> m_KeyBindButtons;
    /// Rich fields that keep the keys for themselves, as every plain one does.
    std::vector<Ref<InputField>> m_InputFiled;

    Ref<SceneObject> m_CurrentKey;
};

}  // namespace ebrin
