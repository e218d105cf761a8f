#include "foundation/catalogues/ClientScriptableIncantation.h"

#include "engine/core/ProcessState.h"
#include "engine/render/Sprite.h"
#include "engine/scene/format/AssetType.h"
#include "foundation/content/LoaderScriptable.h"

namespace ebrin {

REGISTER_ASSET(ClientScriptableIncantation);

std::map<std::uint16_t, std::vector<AssetRef<Sprite>>> ClientScriptableIncantation::m_LaunchIncantationSlashSpriteCache;
ON_PROCESS_RESET(ClientScriptableIncantation::m_LaunchIncantationSlashSpriteCache.clear());

Routine ClientScriptableIncantation::LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error) {
    const auto store = [](const AssetRef<Self>& incantation) {
        m_LaunchIncantationSlashSpriteCache[incantation->m_Id] = incantation->m_ListSprites;
    };
    return LoaderScriptable::LoadPackagedCatalogue<Self>(host, "scriptableincantation", store, std::move(progress),
                                                         std::move(error));
}

std::vector<AssetRef<Sprite>> ClientScriptableIncantation::GetSpritesOfIncantationId(std::uint16_t id) {
    if (!m_LaunchIncantationSlashSpriteCache.contains(id)) return {};
    return m_LaunchIncantationSlashSpriteCache[id];
}

}  // namespace ebrin
