#pragma once

#include <functional>
#include <memory>

#include "appearance/sprites/SubAnimation.h"
#include "engine/core/Signal.h"

namespace ebrin {

class ClientSpriteSkin;
class ClientSpriteWeapon;
class Texture;
struct TexturePlayer;

/// Fills the sprite tables of a character, from a pre-drawn skin or from what the compositor made.
/// A sprite that it replaces is released as soon as nothing shows it any more.
class PlayerTextures : public Component {
public:
    COMPONENT(PlayerTextures, Component, m_TopBody, m_BottomBody, m_Weapon)

    static constexpr char kPortraitFrame[] = "StopDown_2";
    static constexpr float kComposedPixelsPerUnit = 16;

    Ref<SubAnimation> m_TopBody;
    Ref<SubAnimation> m_BottomBody;
    OptionalRef<SubAnimation> m_Weapon;
    bool m_IsInSetSpriteNameProcess = false;

    /// Null while the top body has no such frame.
    AssetRef<Sprite> Portrait() const;
    Signal<AssetRef<Sprite>> m_OnPortraitChanged;

    /// Either may be null, which leaves its tables empty.
    void UpdateTexturesSkin(const AssetRef<ClientSpriteSkin>& skin, const AssetRef<ClientSpriteWeapon>& weapon);

    /// Replaces the frames of one facing. A null result changes nothing.
    Routine UpdateTexture(Direction facing, std::shared_ptr<const TexturePlayer> result, std::function<void()> done);

    /// Cuts strip number `line` of a result into its frames, and files them. False for a line that names no clip.
    bool SetSpriteNames(Direction facing, const AssetRef<Texture>& strip, int line);
};

}  // namespace ebrin
