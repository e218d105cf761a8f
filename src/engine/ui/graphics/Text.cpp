/*
 * Measures and draws a text through a single TextFitter. Measure states the room the text asks
 * for, LayoutIn picks the layout for the box it was really given, and Paint draws that layout with
 * its outline and shadow. They all reach the fitter through Fitter, which hands it the current
 * text and style each time, so a change of either needs no notice.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/render/text/Font.h"
#include "engine/scene/Register.h"

namespace ebrin {
namespace {

/// In ems.
constexpr float kShadowDrop = 0.07f;

/// How much of its height a text of several lines can do with, in smaller letters.
constexpr float kLeastHeightShare = 0.5f;

/// The first, middle or last value of an alignment.
template <class Align>
Align NearestAlign(float fraction) {
    // Relies on the alignments having the values 0, 1 and 2 in order: a fraction of 0.5 gives 1,
    // the middle one.
    return static_cast<Align>(RoundToInt(Clamp01(fraction) * 2));
}

}  // namespace

REGISTER_COMPONENT(Text);

Demand Text::Measure(Axis axis, float width) {
    TextFitter& fitter = Fitter();
    if (axis == kAxisX) return {0, fitter.Unwrapped().Size().x};

    const TextLayout& layout = m_Wrap ? fitter.Wrapped(width) : fitter.Unwrapped();
    const float height = layout.Size().y;
    // A shrinking text of three lines that is 60 high can do with 30, while a single line asks for
    // its full height.
    return {m_Shrink && layout.LineCount() > 1 ? height * kLeastHeightShare : height, height};
}

void Text::Draw(const Surface& surface) {
    const TextLayout& layout = LayoutIn(surface.m_Area.Size());
    Paint(surface, layout, OriginOf(layout, surface.m_Area));
}

const TextLayout& Text::LayoutIn(Vec2 box) {
    if (m_Shrink) return Fitter().Fitted(box, m_Wrap);
    return m_Wrap ? Fitter().Wrapped(box.x) : Fitter().Unwrapped();
}

Vec2 Text::OriginOf(const TextLayout& layout, const Rect& area) const {
    // Anchors count upwards and vertical alignments from the top down, hence the 1 - y.
    return layout.OriginIn(area, NearestAlign<VerticalAlign>(1 - m_Align.Center().y));
}

void Text::Paint(const Surface& surface, const TextLayout& layout, Vec2 origin) const {
    const TextPaint paint{surface.Faded(m_Color), m_OutlineColor, m_OutlineWidth, m_ShadowColor,
                          Vec2(0, -m_FontSize * kShadowDrop)};
    layout.Draw(surface.m_List, surface.m_Placement * Affine{.m_Origin = origin}, paint);
}

TextFitter& Text::Fitter() {
    // ShownText is virtual, so a password is measured and laid out as its bullets.
    m_Fitter.Set(ShownText(), {m_Font ? m_Font : Font::Default(), m_FontSize, m_Bold, m_Italic,
                               NearestAlign<TextAlign>(m_Align.Center().x), m_LineSpacing, m_Markup});
    return m_Fitter;
}

}  // namespace ebrin
