/*
 * Resolves a body part's id to its shared template and forwards texture work to it, with the
 * part's own category where one is needed. Each call looks the id up again, so a part follows a
 * replaced catalogue.
 */
#include <fmt/core.h>

#include "foundation/look/BodyPartTemplate.h"

namespace ebrin {
namespace {

/// Keeps the template alive should the catalogue be replaced meanwhile.
Routine LoadPartTextures(AssetRef<BodyPartTemplate> part, Ref<Component> runner, BodyPartIndex category) {
    co_await part->LoadBodyPartTextureForCategory(runner, category);
}

}  // namespace

bool BodyPart::TemplateExists() const {
    return BodyPartTemplate::m_CacheBodyPartTemplate.contains(m_Id);
}

std::shared_ptr<BodyPartTemplate> BodyPart::Template() const {
    // Checked first so that an unknown id is named in the error; the calls below that go through
    // Template() throw the same way.
    if (!TemplateExists()) throw std::out_of_range(fmt::format("There is no body part template {}", m_Id));
    return BodyPartTemplate::m_CacheBodyPartTemplate.at(m_Id);
}

BodyPartTexture BodyPart::Textures() const {
    return Template()->GetBodyPartTextureForCategory(m_Category);
}

void BodyPart::IncrLoader() const {
    Template()->IncrementalLoader();
}

void BodyPart::DesincrLoader() const {
    Template()->DesincrementalLoader();
}

void BodyPart::ClearAssetBundle() const {
    Template()->ClearAssetBundles();
}

Routine BodyPart::LoadTextures(Ref<Component> runner) const {
    // This is a plain function, not a coroutine: an unknown id throws here at the call, before any
    // routine exists.
    return LoadPartTextures(Template(), runner, m_Category);
}

void BodyPart::LoadTexturesSync() const {
    Template()->LoadBodyPartTextureForCategorySync(m_Category);
}

void BodyPart::UnLoadTextures() const {
    Template()->UnLoadTextures();
}

}  // namespace ebrin
