/*
 * Lays the text out when it is first measured or drawn, and keeps the layout until Restyle drops
 * it. Colours are passed in at each draw, so changing them costs no new layout.
 */
#include "engine/render/world/WorldText.h"

#include "engine/render/text/Font.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(WorldText);

const TextLayout& WorldText::Layout() const {
    if (!m_Layout) {
        TextStyle style{.m_Font = m_Font, .m_Size = m_FontSize, .m_Align = m_Align, .m_Markup = m_Markup};
        if (m_WrapWidth > 0) style.m_WrapWidth = m_WrapWidth;
        m_Layout.emplace(m_Text, style);
    }
    return *m_Layout;
}

Rect WorldText::LocalBounds() const {
    const Vec2 size = Layout().Size();
    // The layout's origin is at its top, while the rectangle starts from its lowest corner, hence
    // the height taken off.
    return Rect::FromSize(Layout().OriginIn({}, m_VerticalAlign) - Vec2(0, size.y), size);
}

void WorldText::Draw(DrawList& list, const Affine& placement) {
    const Affine origin{.m_Origin = Layout().OriginIn({}, m_VerticalAlign)};
    Layout().Draw(list, placement * origin, {m_Color, m_OutlineColor, m_OutlineWidth * m_FontSize});
}

}  // namespace ebrin
