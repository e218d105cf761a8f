#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/content/LazyAssets.h"
#include "engine/scene/Component.h"
#include "foundation/content/CatalogueLoader.h"
#include "foundation/records/Motion.h"

namespace ebrin {

class Sprite;

/// A pre-drawn look of a whole player. Each sprite is named as the frame it stands for: "WalkLeft_3".
class ClientSpriteSkin : public Asset {
public:
    using Sprites = std::vector<AssetRef<Sprite>>;
    /// Found when the look is first worn.
    using LazySprites = LazyAssets<Sprite>;

    std::uint16_t m_Id = 0;
    std::int32_t m_ConditionLevel = 0;
    std::int32_t m_PriceGold = 0;
    std::int32_t m_PriceCoins = 0;
    AssetRef<Sprite> m_Icon;
    LazySprites m_SpritesTopBodyDown;
    LazySprites m_SpritesBottomBodyDown;
    LazySprites m_SpritesTopBodyLeft;
    LazySprites m_SpritesBottomBodyLeft;
    LazySprites m_SpritesTopBodyRight;
    LazySprites m_SpritesBottomBodyRight;
    LazySprites m_SpritesTopBodyUp;
    LazySprites m_SpritesBottomBodyUp;
    FIELDS(ClientSpriteSkin, m_Id, m_ConditionLevel, m_PriceGold, m_PriceCoins, m_Icon, m_SpritesTopBodyDown,
           m_SpritesBottomBodyDown, m_SpritesTopBodyLeft, m_SpritesBottomBodyLeft, m_SpritesTopBodyRight,
           m_SpritesBottomBodyRight, m_SpritesTopBodyUp, m_SpritesBottomBodyUp)

    static std::map<std::uint16_t, AssetRef<ClientSpriteSkin>> m_ClientSpriteSkins;

    /// What it loads replaces a skin of the same id.
    static Routine LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error);

    /// A skin of the same id stays.
    static void AddSpriteSkins(const AssetRef<ClientSpriteSkin>& skin) {
        m_ClientSpriteSkins.emplace(skin->m_Id, skin);
    }

    static bool HasClientSpriteSkin(std::uint16_t id) { return m_ClientSpriteSkins.contains(id); }

    /// Null for an unknown id.
    static AssetRef<ClientSpriteSkin> GetClientSpriteSkins(std::uint16_t id);

    /// Both throw for None, and for a sprite that cannot be read.
    const Sprites& TopBody(Direction facing) const;
    const Sprites& BottomBody(Direction facing) const;
};

}  // namespace ebrin
