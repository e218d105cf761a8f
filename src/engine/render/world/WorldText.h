#pragma once

#include <optional>
#include <string>

#include "engine/render/text/TextLayout.h"
#include "engine/render/world/Renderer.h"

namespace ebrin {

/// A text in the world, aligned on its object. Its bounds are up to date as soon as anything is set.
class WorldText : public Renderer {
public:
    COMPONENT(WorldText, Renderer, m_Text, m_Font, m_FontSize, m_Color, m_Align, m_VerticalAlign, m_WrapWidth, m_Markup,
              m_OutlineColor, m_OutlineWidth)

    WorldText() : Renderer(SortingLayer::Labels) {}

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { Restyle(m_Text, std::move(text)); }
    const AssetRef<Font>& GetFont() const { return m_Font; }
    void SetFont(AssetRef<Font> font) { Restyle(m_Font, std::move(font)); }
    /// In world units.
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size) { Restyle(m_FontSize, size); }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& placement) override;

private:
    template <class T>
    void Restyle(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        m_Layout.reset();
    }

    const TextLayout& Layout() const;

    std::string m_Text;
    AssetRef<Font> m_Font;
    float m_FontSize = 0.35f;
    Color m_Color;
    TextAlign m_Align = TextAlign::Center;
    VerticalAlign m_VerticalAlign = VerticalAlign::Middle;
    /// In world units; 0 for no wrapping.
    float m_WrapWidth = 0;
    bool m_Markup = false;
    Color m_OutlineColor = Color::Black();
    /// As a share of the font size.
    float m_OutlineWidth = 0.09f;
    mutable std::optional<TextLayout> m_Layout;
};

}  // namespace ebrin
