#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/content/CatalogueLoader.h"

namespace ebrin {

class Sprite;

/// The look of a sword in a player's hand. Each sprite is named as the frame of the top body that it is drawn with.
class ClientSpriteWeapon : public Asset {
public:
    /// The visual id of the items that look like this.
    std::uint16_t m_Id = 0;
    std::vector<AssetRef<Sprite>> m_Sprites;
    FIELDS(ClientSpriteWeapon, m_Id, m_Sprites)

    static std::map<std::uint16_t, AssetRef<ClientSpriteWeapon>> m_ClientSpriteWeapons;

    /// What it loads replaces a weapon of the same id.
    static Routine LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error);

    /// A weapon of the same id stays.
    static void AddSpriteWeapon(const AssetRef<ClientSpriteWeapon>& weapon) {
        m_ClientSpriteWeapons.emplace(weapon->m_Id, weapon);
    }

    static bool HasClientSpriteWeapon(std::uint16_t id) { return m_ClientSpriteWeapons.contains(id); }

    /// Null for an unknown id.
    static AssetRef<ClientSpriteWeapon> GetClientSpriteWeapon(std::uint16_t id);
};

}  // namespace ebrin
