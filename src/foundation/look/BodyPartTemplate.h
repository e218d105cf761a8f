#pragma once

#include <map>
#include <string_view>

#include "foundation/content/CatalogueLoader.h"
#include "foundation/look/LayerTextures.h"

namespace ebrin {

using BodyPartTextureName = LayerTextureName<BodyPartIndex>;
using BodyPartTexture = LayerTexture<BodyPartIndex>;

/// One look of a body part, or of a pair of them. Its asset name is the end of its bundle's name.
class BodyPartTemplate : public Asset, public LayerTextures<BodyPartIndex> {
public:
    std::uint32_t m_Id = 0;
    std::vector<BodyPartTextureName> m_BodyPartTexturesName;
    FIELDS(BodyPartTemplate, m_Id, m_BodyPartTexturesName)

    static std::map<std::uint32_t, AssetRef<BodyPartTemplate>> m_CacheBodyPartTemplate;

    BodyPartTemplate() : LayerTextures(Namesake::First) {}

    /// Replaces the catalogue. An id that comes twice stops the load.
    static Routine LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error);
    static void LoadScriptableSync();

    static std::string_view PartFolder(BodyPartIndex category);
    std::string BundleName(BodyPartIndex category) const;

    BodyPartTexture GetBodyPartTextureForCategory(BodyPartIndex category) const { return Loaded(category); }
    Routine LoadBodyPartTextureForCategory(Ref<Component> runner, BodyPartIndex category);
    void LoadBodyPartTextureForCategorySync(BodyPartIndex category);
};

}  // namespace ebrin
