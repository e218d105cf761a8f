#pragma once

#include "engine/ui/Phrases.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/TextFitter.h"

namespace ebrin {

/// A text in the rectangle. It wraps, and its letters shrink when it still does not fit.
class Text : public Graphic {
public:
    COMPONENT(Text, Graphic, m_Value, m_Font, m_FontSize, m_Bold, m_Italic, m_Align, m_LineSpacing, m_Wrap, m_Shrink,
              m_Markup, m_OutlineColor, m_OutlineWidth, m_ShadowColor)
    HANDLERS(SetText)

    /// Exactly what was set.
    const std::string& GetText() const { return m_Value.Get(); }
    void SetText(std::string text) { m_Value = Phrase(std::move(text)); }
    /// Shows the text of that key, and follows the language.
    void SetKey(std::string key) { m_Value = Phrase::FromKey(std::move(key)); }
    void SetPhrase(Phrase phrase) { m_Value = std::move(phrase); }

    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size) { m_FontSize = size; }
    void SetOutlineColor(Color color) { m_OutlineColor = color; }

    Demand Measure(Axis axis, float width) override;
    void Draw(const Surface& surface) override;

    /// What the player sees of it.
    virtual const std::string& ShownText() { return GetText(); }

protected:
    const TextLayout& LayoutIn(Vec2 box);
    Vec2 OriginOf(const TextLayout& layout, const Rect& area) const;
    void Paint(const Surface& surface, const TextLayout& layout, Vec2 origin) const;

    bool m_Wrap = true;
    bool m_Shrink = true;

private:
    TextFitter& Fitter();

    Phrase m_Value;
    AssetRef<Font> m_Font;
    float m_FontSize = 18;
    bool m_Bold = false;
    bool m_Italic = false;
    Anchor m_Align = Anchor::At({0, 0.5f});
    float m_LineSpacing = 1;
    /// Obeys tags such as <b> and <color>. Never for what other players write.
    bool m_Markup = false;
    Color m_OutlineColor = Color::Black();
    float m_OutlineWidth = 0;
    Color m_ShadowColor = Color::Clear();
    TextFitter m_Fitter;
};

}  // namespace ebrin
