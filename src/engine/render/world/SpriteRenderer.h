#pragma once

#include "engine/core/Color.h"
#include "engine/render/world/Renderer.h"

namespace ebrin {

class Sprite;

enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// A sprite in the world, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    COMPONENT(SpriteRenderer, Renderer, m_Sprite, m_Color, m_FlipX, m_FlipY, m_DrawMode, m_Size, m_MaskColor,
              m_MaskAmount)
    HANDLERS(SetSprite)

    const AssetRef<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(AssetRef<Sprite> sprite) { m_Sprite = std::move(sprite); }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    bool FlipY() const { return m_FlipY; }
    void SetFlipY(bool flip) { m_FlipY = flip; }

    void SetDrawMode(SpriteDrawMode mode) { m_DrawMode = mode; }
    /// Of a sliced or a tiled sprite, in units.
    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size) { m_Size = size; }

    /// The sprite is blended towards the mask colour by the mask amount, and then towards white by the flash amount.
    Color MaskColor() const { return m_MaskColor; }
    void SetMaskColor(Color color) { m_MaskColor = color; }
    float MaskAmount() const { return m_MaskAmount; }
    void SetMaskAmount(float amount) { m_MaskAmount = amount; }
    float FlashAmount() const { return m_FlashAmount; }
    void SetFlashAmount(float amount) { m_FlashAmount = amount; }

    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& placement) override;

private:
    Rect Shape() const;
    Affine Mirror() const;

    AssetRef<Sprite> m_Sprite;
    Color m_Color;
    bool m_FlipX = false;
    bool m_FlipY = false;
    SpriteDrawMode m_DrawMode = SpriteDrawMode::Simple;
    Vec2 m_Size{1};
    Color m_MaskColor;
    float m_MaskAmount = 0;
    float m_FlashAmount = 0;
};

}  // namespace ebrin
