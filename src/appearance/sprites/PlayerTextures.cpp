/*
 * Fills the sprite tables of the top body, the bottom body and the weapon. UpdateTexturesSkin
 * empties them and files ready-made sprites, while UpdateTexture takes composed strips for one
 * facing and has SetSpriteNames cut them over the entries of the same names. Both change the
 * tables first and emit the portrait afterwards, so that listeners receive the new sprite.
 */
#include "appearance/sprites/PlayerTextures.h"

#include "appearance/compositor/TextureHelpers.h"
#include "appearance/compositor/TexturePlayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Register.h"
#include "foundation/look/ClientSpriteSkin.h"
#include "foundation/look/ClientSpriteWeapon.h"

namespace ebrin {

REGISTER_COMPONENT(PlayerTextures);

// Needs a table on the top body: value() throws when the optional is empty.
AssetRef<Sprite> PlayerTextures::Portrait() const {
    return FindSprite(m_TopBody->m_SpritesToAnimate.value(), kPortraitFrame);
}

void PlayerTextures::UpdateTexturesSkin(const AssetRef<ClientSpriteSkin>& skin,
                                        const AssetRef<ClientSpriteWeapon>& weapon) {
    if (m_Weapon) {
        // Starting from a fresh table keeps frames of the previous weapon from lingering when the
        // new one is null or lacks some of them.
        SpriteTable& held = m_Weapon->m_SpritesToAnimate.emplace();
        if (weapon) FileSprites(held, weapon->m_Sprites, Direction::Down);
    }

    SpriteTable& top = m_TopBody->m_SpritesToAnimate.emplace();
    SpriteTable& bottom = m_BottomBody->m_SpritesToAnimate.emplace();
    if (skin) {
        for (const Direction facing : kFacings) {
            FileSprites(bottom, skin->BottomBody(facing), facing);
            FileSprites(top, skin->TopBody(facing), facing);
        }
    }
    m_OnPortraitChanged.Emit(Portrait());
}

Routine PlayerTextures::UpdateTexture(Direction facing, std::shared_ptr<const TexturePlayer> result,
                                      std::function<void()> done) {
    if (result) {
        for (int line = 0; const TextureBytes& strip : result->m_Textures) {
            // The strip holds its frames side by side, so its full width is the frame width times
            // kFramesPerClip.
            const AssetRef<Texture> texture = Utils::CreateTextureDependingOfPlatform(
                strip.m_SizeXFrame * kFramesPerClip, strip.m_SizeYFrame, strip.m_Texture);
            texture->SetName(Object().Name() + "_texture_" + Utils::m_DirectionToString.at(facing));
            SetSpriteNames(facing, texture, line++);
        }
        // The portrait frame is "StopDown_2", so strips for the other facings cannot change it.
        if (facing == Direction::Down) m_OnPortraitChanged.Emit(Portrait());
    }
    // Runs for a null result too, so a caller that waits for it is not left hanging.
    if (done) done();
    co_return;
}

bool PlayerTextures::SetSpriteNames(Direction facing, const AssetRef<Texture>& strip, int line) {
    const bool isTop = line < kAnimationLines;
    const auto& stemsByLine = isTop ? Utils::m_NamingDicoReverse.front() : Utils::m_NamingDicoReverse.back();
    const auto stems = stemsByLine.find(isTop ? line : line - kAnimationLines);
    if (stems == stemsByLine.end()) return false;

    SpriteTable& table = (isTop ? m_TopBody : m_BottomBody)->m_SpritesToAnimate.value();
    const Vec2 frameSize(strip->Width() / kFramesPerClip, strip->Height());
    for (const std::string& stem : stems->second) {
        const std::string& clip = Utils::m_AnimationNamingForDirection.at(stem).at(facing);
        for (int frame = 0; const std::string& name : Utils::m_AnimationNamingDico.at(clip)) {
            // Frames 32 wide are cut at x = 0, 32, 64 and so on. The increment belongs here, as
            // the frame number is used nowhere else.
            const SpriteCut cut{.m_Region = Rect::FromSize({frame++ * frameSize.x, 0}, frameSize),
                                .m_PixelsPerUnit = kComposedPixelsPerUnit};
            table[name] = {facing, Sprite::Create(strip, cut, name)};
        }
    }
    return true;
}

}  // namespace ebrin
