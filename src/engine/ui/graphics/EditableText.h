#pragma once

#include "engine/ui/graphics/Text.h"

namespace ebrin {

/// The text of an input field, and the one place where its value is kept. It adds a caret and a selection, and slides
/// so that the caret stays in view. Places in it are byte offsets between characters.
class EditableText : public Text {
public:
    COMPONENT(EditableText, Text, m_Password, m_SelectionColor)

    struct Selection {
        std::size_t m_Begin = 0;
        std::size_t m_End = 0;

        std::size_t Length() const { return m_End - m_Begin; }
    };

    EditableText() { m_Shrink = m_Wrap = false; }

    bool IsPassword() const { return m_Password; }
    void SetPassword(bool hidden) { m_Password = hidden; }
    /// A text that wraps takes line breaks too.
    bool IsMultiline() const { return m_Wrap; }
    void ShowCaret(bool shown);

    /// Code may rewrite the text at any time, so these are brought back inside it whenever they are read.
    std::size_t Caret() const { return Snapped(m_Caret); }
    Selection GetSelection() const;
    /// When it `selects`, the other end of the selection stays behind.
    void MoveCaret(std::size_t offset, bool selects = false);

    std::size_t OffsetAt(Vec2 worldPoint);
    /// The place so many lines above the caret.
    std::size_t OffsetAbove(int lines);
    /// The place one character before or after another.
    std::size_t Before(std::size_t offset) const;
    std::size_t After(std::size_t offset) const;

    /// Typing never resizes the field.
    Demand Measure(Axis, float) override { return {}; }
    void Draw(const Surface& surface) override;

private:
    const std::string& ShownText() override;
    std::size_t Snapped(std::size_t offset) const;
    std::size_t ToShown(std::size_t offset) const;
    std::size_t FromShown(std::size_t offset) const;
    void SlideToCaret(const TextLayout& layout, const Rect& area);

    bool m_Password = false;
    Color m_SelectionColor = Color::FromBytes(0x5a, 0x7c, 0xd8, 0x90);

    std::string m_Bullets;
    std::size_t m_Caret = 0;
    std::size_t m_OtherEnd = 0;
    bool m_ShowsCaret = false;
    double m_BlinkStart = 0;
    Vec2 m_Slide;
};

}  // namespace ebrin
