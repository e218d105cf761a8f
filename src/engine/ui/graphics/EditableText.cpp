/*
 * Keeps a caret and a selection as byte offsets into the real text, while the layout works on the
 * shown text, which differs for a password. ToShown leads from the first to the second and
 * FromShown back, and whatever passes between caret and layout goes through them. Draw slides the
 * text to the caret first, and then paints selection, text and caret from that same origin.
 */
#include "engine/ui/graphics/EditableText.h"

#include "engine/render/DrawList.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Utf8.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {
namespace {

constexpr std::string_view kBullet = "\u2022";
constexpr float kCaretWidth = 2;
constexpr double kBlinkPeriod = 1;

}  // namespace

REGISTER_COMPONENT(EditableText);

void EditableText::ShowCaret(bool shown) {
    m_ShowsCaret = shown;
    m_BlinkStart = Time::Now();
    // Draw slides the text only while the caret is shown, so a text that loses its caret has to be
    // put back here.
    m_Slide = {};
}

EditableText::Selection EditableText::GetSelection() const {
    // The caret may stand on either side of the other end. Sorting them keeps Length from wrapping
    // below zero.
    return {Snapped(std::min(m_Caret, m_OtherEnd)), Snapped(std::max(m_Caret, m_OtherEnd))};
}

void EditableText::MoveCaret(std::size_t offset, bool selects) {
    m_Caret = Snapped(offset);
    if (!selects) m_OtherEnd = m_Caret;
    // Restarts the blink in its visible half, so that the caret can be seen as it moves.
    m_BlinkStart = Time::Now();
}

std::size_t EditableText::OffsetAt(Vec2 worldPoint) {
    const Rect area = GetRect().LocalRect();
    const TextLayout& layout = LayoutIn(area.Size());
    // Takes off the origin and the slide that Draw adds, so that a click finds the character where
    // it was painted.
    return FromShown(layout.OffsetAt(GetRect().ToLocal(worldPoint) - OriginOf(layout, area) - m_Slide));
}

std::size_t EditableText::OffsetAbove(int lines) {
    const TextLayout& layout = LayoutIn(GetRect().Size());
    const Rect caret = layout.CaretAt(ToShown(Caret()));
    // Steps from the caret's middle by whole caret heights, with y pointing up, so -1 means the
    // line below.
    return FromShown(layout.OffsetAt(caret.Center() + Vec2(0, caret.Size().y * lines)));
}

std::size_t EditableText::Before(std::size_t offset) const {
    // One byte back may land inside a character, and Snapped then goes on to its first byte: in
    // "aé", 3 becomes 2 and then 1.
    return offset > 0 ? Snapped(offset - 1) : 0;
}

std::size_t EditableText::After(std::size_t offset) const {
    // The offset must not lie beyond the text, or substr throws. At the very end nothing is left,
    // and the offset stays.
    return offset + Utf8::First(std::string_view(GetText()).substr(offset), 1).size();
}

void EditableText::Draw(const Surface& surface) {
    const TextLayout& layout = LayoutIn(surface.m_Area.Size());
    if (m_ShowsCaret) SlideToCaret(layout, surface.m_Area);
    const Vec2 origin = OriginOf(layout, surface.m_Area) + m_Slide;
    const Affine placement = surface.m_Placement * Affine{.m_Origin = origin};

    DrawList& list = surface.m_List;
    // Wider than the area by a caret's width, so that a caret at the edge is not cut off.
    list.PushClip(surface.m_Placement.Bounds({surface.m_Area.m_Min - kCaretWidth, surface.m_Area.m_Max + kCaretWidth}));
    if (const Selection selection = GetSelection(); m_ShowsCaret) {
        for (const Rect& line : layout.SelectionRects(ToShown(selection.m_Begin), ToShown(selection.m_End))) {
            list.AddRect(line, {surface.Faded(m_SelectionColor), placement});
        }
    }
    Paint(surface, layout, origin);
    if (m_ShowsCaret && std::fmod(Time::Now() - m_BlinkStart, kBlinkPeriod) < kBlinkPeriod / 2) {
        const Rect caret = layout.CaretAt(ToShown(Caret()));
        list.AddRect(Rect::FromCenter(caret.Center(), {kCaretWidth, caret.Size().y}),
                     {surface.Faded(m_Color), placement});
    }
    list.PopClip();
}

const std::string& EditableText::ShownText() {
    if (!m_Password) return GetText();
    m_Bullets.clear();
    for (std::size_t left = Utf8::Count(GetText()); left > 0; --left) m_Bullets += kBullet;
    return m_Bullets;
}

std::size_t EditableText::Snapped(std::size_t offset) const {
    const std::string& text = GetText();
    offset = std::min(offset, text.size());
    while (offset > 0 && !Utf8::StartsCharacter(text[offset])) --offset;
    return offset;
}

std::size_t EditableText::ToShown(std::size_t offset) const {
    // A password shows one bullet of three bytes for each character. In "né", offset 3 is after
    // two characters and becomes 6; FromShown divides 6 by 3 and takes the bytes of two
    // characters, which is 3 again.
    return m_Password ? Utf8::Count(std::string_view(GetText()).substr(0, offset)) * kBullet.size() : offset;
}

std::size_t EditableText::FromShown(std::size_t offset) const {
    return m_Password ? Utf8::First(GetText(), offset / kBullet.size()).size() : offset;
}

void EditableText::SlideToCaret(const TextLayout& layout, const Rect& area) {
    const Vec2 origin = OriginOf(layout, area);
    const Rect block = Rect::FromSize(origin - Vec2(0, layout.Size().y), layout.Size());
    const Rect caret = layout.CaretAt(ToShown(Caret()));
    const Axis axis = IsMultiline() ? kAxisY : kAxisX;

    // No further than the text overhangs the area, and then far enough for the caret.
    float& slide = m_Slide[axis];
    // A text 150 wide, set left in an area of 100, may slide from -50 to 0. The zeros keep the
    // lower bound from passing the upper one, as std::clamp requires, when the text is narrower
    // than the area.
    slide = std::clamp(slide, std::min((area.m_Max - block.m_Max)[axis], 0.0f),
                       std::max((area.m_Min - block.m_Min)[axis], 0.0f));
    // With the caret at 120 in that area, the slide becomes -20 at most, which brings the caret to
    // the right edge.
    slide = std::min(slide, (area.m_Max - origin - caret.m_Max)[axis]);
    slide = std::max(slide, (area.m_Min - origin - caret.m_Min)[axis]);
}

}  // namespace ebrin
