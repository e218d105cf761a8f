/*
 * Completes a sprite's cut and derives its bounds and sub-sprites from it; sub-sprites share the
 * texture.
 */
#include "engine/render/Sprite.h"

namespace ebrin {

Sprite::Sprite(AssetRef<Texture> texture, const SpriteCut& cut) : m_Texture(std::move(texture)), m_Cut(cut) {
    // An untrimmed frame is as large as its region, so PixelSize() can rely on this field.
    if (m_Cut.m_FrameSize == Vec2(0)) m_Cut.m_FrameSize = m_Cut.m_Region.Size();
}

AssetRef<Sprite> Sprite::Create(AssetRef<Texture> texture, const SpriteCut& cut, std::string name) {
    auto sprite = std::make_shared<Sprite>(std::move(texture), cut);
    sprite->SetName(std::move(name));
    return sprite;
}

Rect Sprite::Bounds() const {
    const Vec2 size = PixelSize() / PixelsPerUnit();
    return Rect::FromSize(-size * m_Cut.m_Pivot, size);
}

AssetRef<Sprite> Sprite::SubSprite(const Rect& part, Vec2 pivot, float pixelsPerUnit) const {
    const Rect wanted = Rect::FromSize(PixelRect().m_Min + part.m_Min, part.Size());
    // For a region from x 10 to 30 with 4 trimmed, a part from 0 to 10 wants 6 to 16, stores 10 to
    // 16 and records 4 as trimmed.
    const Rect stored{m_Cut.m_Region.ClosestPoint(wanted.m_Min), m_Cut.m_Region.ClosestPoint(wanted.m_Max)};
    return Create(m_Texture, {stored, pivot, pixelsPerUnit, {}, part.Size(), stored.m_Min - wanted.m_Min}, Name());
}

}  // namespace ebrin
