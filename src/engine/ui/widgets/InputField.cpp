/*
 * Edits the inner text by key, typing and pointer while the field is selected. Typing, pasting,
 * cutting and erasing all end in ReplaceSelection, which filters the new text, cuts it to the
 * limit, places the caret and reports a change. SetText only applies the limit. Caret and
 * selection live in the inner text, as byte offsets into its UTF-8 string.
 */
#include "engine/ui/widgets/InputField.h"

#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/EditableText.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Utf8.h"
#include "engine/ui/pointer/EventSystem.h"

namespace ebrin {
namespace {

/// Holds where no limit is set, so that pasting a book does not stall the game.
constexpr std::size_t kMostCharacters = 8000;

// The cast matters where char is signed: the bytes of a letter such as é would be negative there
// and be taken for control characters.
bool IsControlByte(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}

}  // namespace

REGISTER_COMPONENT(InputField);
REGISTER_COMPONENT(RichInputField);

const std::string& InputField::GetText() const {
    return m_Text->GetText();
}

void InputField::SetText(std::string text) {
    text = Limited(text, 0);
    // Compared after the cut. It also lets a listener of m_OnChange set the same text again
    // without an endless loop.
    if (text == GetText()) return;
    m_Text->SetText(text);
    m_OnChange.Emit(text);
}

void InputField::Focus() {
    if (IsUsable()) Select();
}

void InputField::MoveCaretToEnd() {
    m_Text->MoveCaret(GetText().size());
}

void InputField::OnLateUpdate() {
    Selectable::OnLateUpdate();
    // Looked at in each late update, since code may write the inner text without going through
    // this class.
    if (m_Placeholder) m_Placeholder->SetActive(GetText().empty());
}

void InputField::OnSelect() {
    m_Text->ShowCaret(true);
    MoveCaretToEnd();
}

void InputField::OnDeselect() {
    m_Text->ShowCaret(false);
    // Emits a copy, because GetText refers to the live text, which a listener may change.
    m_OnEndEdit.Emit(std::string(GetText()));
}

void InputField::OnInput(const InputEvent& event) {
    using Type = InputEvent::Type;
    if (!IsUsable()) return;
    if (event.m_Type == Type::Text) ReplaceSelection(event.m_Text);
    if (event.m_Type == Type::KeyDown || event.m_Type == Type::KeyRepeat) {
        OnKey(event.m_Key, event.m_Type == Type::KeyRepeat);
    }
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (Accepts(event)) m_Text->MoveCaret(m_Text->OffsetAt(event.m_Position), Input::IsShiftHeld());
}

void InputField::OnDrag(const PointerEvent& event) {
    // Always extends the selection, so it runs from where the press put the caret to the pointer.
    if (Accepts(event)) m_Text->MoveCaret(m_Text->OffsetAt(event.m_Position), true);
}

void InputField::OnKey(KeyCode key, bool isRepeat) {
    EditableText& text = *m_Text;
    const bool selects = Input::IsShiftHeld();
    switch (key) {
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            if (text.IsMultiline()) return ReplaceSelection("\n");
            [[fallthrough]];
        case KeyCode::Escape:
            // Repeats are ignored, so a key still held from before the field was selected does not
            // end the editing at once.
            if (!isRepeat) EventSystem::Current().ClearSelection();
            return;
        case KeyCode::Backspace: return Erase(text.Before(text.Caret()));
        case KeyCode::Delete: return Erase(text.After(text.Caret()));
        case KeyCode::LeftArrow: return StepCaret(text.Before(text.Caret()), text.GetSelection().m_Begin);
        case KeyCode::RightArrow: return StepCaret(text.After(text.Caret()), text.GetSelection().m_End);
        case KeyCode::UpArrow: return text.MoveCaret(text.OffsetAbove(1), selects);
        // A negative count means downwards: this is the line below.
        case KeyCode::DownArrow: return text.MoveCaret(text.OffsetAbove(-1), selects);
        case KeyCode::Home: return text.MoveCaret(0, selects);
        case KeyCode::End: return text.MoveCaret(GetText().size(), selects);
        default:
            if (Input::IsControlHeld()) OnShortcut(key);
    }
}

void InputField::OnShortcut(KeyCode key) {
    const EditableText::Selection selection = m_Text->GetSelection();
    if (key == KeyCode::A) {
        // Puts the caret at the start without selecting, then extends from there to the end.
        m_Text->MoveCaret(0);
        m_Text->MoveCaret(GetText().size(), true);
    } else if (key == KeyCode::V) {
        ReplaceSelection(Clipboard::Text());
    } else if ((key == KeyCode::C || key == KeyCode::X) && selection.Length() > 0 && !m_Text->IsPassword()) {
        Clipboard::SetText(GetText().substr(selection.m_Begin, selection.Length()));
        // An empty text stands for deletion.
        if (key == KeyCode::X) ReplaceSelection({});
    }
}

void InputField::StepCaret(std::size_t next, std::size_t selectionEdge) {
    const bool selects = Input::IsShiftHeld();
    // Without Shift, an arrow first collapses a selection to its edge: with bytes 2 to 4 selected,
    // Right goes to 4 rather than one character on.
    m_Text->MoveCaret(selects || m_Text->GetSelection().Length() == 0 ? next : selectionEdge, selects);
}

void InputField::Erase(std::size_t upTo) {
    // With nothing selected, the text up to the given offset is selected first, so both cases
    // become the same deletion.
    if (m_Text->GetSelection().Length() == 0) m_Text->MoveCaret(upTo, true);
    ReplaceSelection({});
}

void InputField::ReplaceSelection(std::string text) {
    const bool wasTyped = !text.empty();
    std::erase_if(text, [this](char byte) {
        if (m_DigitsOnly) return byte < '0' || byte > '9';
        return IsControlByte(byte) && !(byte == '\n' && m_Text->IsMultiline());
    });
    // Typing a letter into a field for digits leaves nothing after the filter, and must not delete
    // the selection as an empty argument would.
    if (wasTyped && text.empty()) return;

    const EditableText::Selection selection = m_Text->GetSelection();
    std::string value = GetText();
    value.erase(selection.m_Begin, selection.Length());
    // Counted after the selection is taken out, so replaced characters make room. With a limit of
    // 5 and "ell" selected in "hello", pasting "abcdef" gives "habco".
    text = Limited(text, Utf8::Count(value));
    value.insert(selection.m_Begin, text);

    // Must be found out before SetText, as GetText returns the new value afterwards.
    const bool changed = value != GetText();
    m_Text->SetText(value);
    m_Text->MoveCaret(selection.m_Begin + text.size());
    // Comes last, so that listeners find both text and caret in their final state.
    if (changed) m_OnChange.Emit(value);
}

std::string InputField::Limited(std::string_view text, std::size_t others) const {
    const std::size_t limit = m_CharacterLimit > 0 ? m_CharacterLimit : kMostCharacters;
    // The field may hold more than the limit, for instance after the limit was lowered. The min
    // makes the remainder 0 then, where an unsigned subtraction would wrap to a huge number.
    return std::string(Utf8::First(text, limit - std::min(others, limit)));
}

}  // namespace ebrin
