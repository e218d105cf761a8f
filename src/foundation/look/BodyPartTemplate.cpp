/*
 * Fills the catalogue of body part templates from one bundle, and loads the textures of a template
 * from a bundle whose name depends on category and asset name. The catalogue is static and shared,
 * keyed by id. Loading it comes first, since body parts find their templates there; textures are
 * then loaded for one category at a time.
 */
#include "foundation/look/BodyPartTemplate.h"

#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/format/AssetType.h"
#include "foundation/content/LoaderScriptable.h"
#include "foundation/text/Characters.h"

namespace ebrin {
namespace {

constexpr char kBodyPartBundle[] = "scriptablebodypart";

void FillBodyPartCatalogue(const BundleRef& bundle) {
    const auto templates = LoaderScriptable::LoadFromAssetBundle<BodyPartTemplate>(bundle);
    // Cleared only after the templates have been read, so a read that throws leaves the old
    // catalogue in place.
    BodyPartTemplate::m_CacheBodyPartTemplate.clear();
    for (const AssetRef<BodyPartTemplate>& part : templates) {
        // emplace never overwrites: for a repeated id it reports false and the load stops with an
        // error. The catalogue then holds the templates stored before the repeat.
        if (BodyPartTemplate::m_CacheBodyPartTemplate.emplace(part->m_Id, part).second) continue;
        const auto& names = part->m_BodyPartTexturesName;
        throw BundleError(fmt::format("Body part template already contains id : {} ({})", part->m_Id,
                                      names.empty() ? "" : names.front().m_TextureDown));
    }
}

}  // namespace

REGISTER_ASSET(BodyPartTemplate);

std::map<std::uint32_t, AssetRef<BodyPartTemplate>> BodyPartTemplate::m_CacheBodyPartTemplate;
ON_PROCESS_RESET(BodyPartTemplate::m_CacheBodyPartTemplate.clear());

Routine BodyPartTemplate::LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error) {
    return LoaderScriptable::DownloadAssetBundle(host, kBodyPartBundle, FillBodyPartCatalogue, std::move(progress),
                                                 std::move(error));
}

void BodyPartTemplate::LoadScriptableSync() {
    LoaderScriptable::DownloadAssetBundleSync(kBodyPartBundle, [](const BundleRef& bundle) {
        FillBodyPartCatalogue(bundle);
        // Closed last, because the fill still reads its templates from the bundle.
        Content::Close(bundle);
    });
}

// Left and right parts, and the numbered accessories, share a folder and so a bundle. Each folder
// ends in a slash because BundleName appends the asset name directly; a category without a folder
// gives "", which puts the name right after the common prefix.
std::string_view BodyPartTemplate::PartFolder(BodyPartIndex category) {
    using enum BodyPartIndex;
    switch (category) {
        case Head: return "head/";
        case FaceEyes: return "face/eyes/";
        case FaceMouth: return "face/mouth/";
        case FaceEars: return "face/ears/";
        case FaceHairFront:
        case FaceHairBack: return "face/hair/";
        case FaceAccessory1:
        case FaceAccessory2:
        case FaceAccessory3: return "face/accessory/";
        case Chest: return "chest/";
        case Pelvis: return "pelvis/";
        case ArmLeft:
        case ArmRight: return "arms/";
        case LegLeft:
        case LegRight: return "legs/";
        case HandLeft:
        case HandRight: return "hands/";
        case Tail: return "tail/";
        default: return "";
    }
}

std::string BodyPartTemplate::BundleName(BodyPartIndex category) const {
    // For an asset named "Wolf01", ArmLeft and ArmRight both give "skins/bodypart/arms/wolf01".
    return fmt::format("skins/bodypart/{}{}", PartFolder(category), Characters::ToLower(Name()));
}

Routine BodyPartTemplate::LoadBodyPartTextureForCategory(Ref<Component> runner, BodyPartIndex category) {
    return Load(runner, m_BodyPartTexturesName, category, BundleName(category));
}

void BodyPartTemplate::LoadBodyPartTextureForCategorySync(BodyPartIndex category) {
    LoadSync(m_BodyPartTexturesName, category, BundleName(category));
}

}  // namespace ebrin
