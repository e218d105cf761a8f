#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/ui/widgets/Selectable.h"

namespace ebrin {

class EditableText;

/// Takes typing while it has the focus. Its value is its inner text's: code may read and write either.
class InputField : public Selectable, public DragHandler {
public:
    COMPONENT(InputField, Selectable, m_Text, m_Placeholder, m_CharacterLimit, m_DigitsOnly, m_OnChange, m_OnEndEdit)
    HANDLERS(SetText, Focus)

    /// For a change by the player or by SetText.
    Event<std::string> m_OnChange;
    /// On Return, while the key still reads as down, and whenever else the focus is lost.
    Event<std::string> m_OnEndEdit;

    const std::string& GetText() const;
    /// Cut to the limit. Nothing happens when it is the text that the field holds.
    void SetText(std::string text);
    Ref<EditableText> InnerText() const { return m_Text; }

    /// In characters; 0 for none.
    int CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit) { m_CharacterLimit = limit; }

    bool IsFocused() const { return IsUsable() && IsSelected(); }
    /// With the caret at the end, unless it has the focus already.
    void Focus();
    void MoveCaretToEnd();

    void OnLateUpdate() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnInput(const InputEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    bool ReactsToPointer() const override { return false; }

    void OnKey(KeyCode key, bool isRepeat);
    void OnShortcut(KeyCode key);
    void StepCaret(std::size_t next, std::size_t selectionEdge);
    /// Deletes the selection, or else from the caret to there.
    void Erase(std::size_t upTo);
    void ReplaceSelection(std::string text);
    /// As much of `text` as may join so many other characters.
    std::string Limited(std::string_view text, std::size_t others) const;

    Ref<EditableText> m_Text;
    /// Shown while the field is empty.
    OptionalRef<SceneObject> m_Placeholder;
    int m_CharacterLimit = 0;
    bool m_DigitsOnly = false;
};

/// The same under a name of its own, for a field whose text shows markup.
class RichInputField : public InputField {
public:
    COMPONENT(RichInputField, InputField)
};

}  // namespace ebrin
