#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "foundation/content/CatalogueLoader.h"

namespace ebrin {

class Sprite;

/// The frames of an incantation's slash effect.
class ClientScriptableIncantation : public Asset {
public:
    std::uint16_t m_Id = 0;
    std::vector<AssetRef<Sprite>> m_ListSprites;
    FIELDS(ClientScriptableIncantation, m_Id, m_ListSprites)

    static Routine LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error);

    /// None for an unknown id.
    static std::vector<AssetRef<Sprite>> GetSpritesOfIncantationId(std::uint16_t id);

    static std::map<std::uint16_t, std::vector<AssetRef<Sprite>>> m_LaunchIncantationSlashSpriteCache;
};

}  // namespace ebrin
