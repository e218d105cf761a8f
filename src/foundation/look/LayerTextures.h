#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Bundle.h"
#include "engine/scene/Component.h"
#include "foundation/records/Look.h"
#include "foundation/records/Motion.h"

namespace ebrin {

class CompressedPlayerTexture;

/// The names that the textures of one category have in their bundle.
template <class Category>
struct LayerTextureName {
    Category m_Category = Category::None;
    std::string m_TextureDown;
    std::string m_TextureLeft;
    std::string m_TextureRight;
    std::string m_TextureUp;
    FIELDS(LayerTextureName, m_Category, m_TextureDown, m_TextureLeft, m_TextureRight, m_TextureUp)
};

/// Those textures, each null when it is missing.
template <class Category>
struct LayerTexture {
    Category m_Category = Category::None;
    AssetRef<CompressedPlayerTexture> m_TextureDown;
    AssetRef<CompressedPlayerTexture> m_TextureLeft;
    AssetRef<CompressedPlayerTexture> m_TextureRight;
    AssetRef<CompressedPlayerTexture> m_TextureUp;

    /// Throws for None.
    AssetRef<CompressedPlayerTexture> Facing(Direction facing) const {
        return std::array{m_TextureDown, m_TextureLeft, m_TextureRight, m_TextureUp}.at(
            static_cast<std::size_t>(facing));
    }
};

/// Which of a bundle's textures is used when several have one name.
enum class Namesake { First, Last };

/// What the templates of body parts and of equipment have in common: one bundle of textures, taken from it category
/// by category on demand, and released when the last user lets go. Main thread only.
template <class Category>
class LayerTextures {
public:
    using Names = std::vector<LayerTextureName<Category>>;

    /// How many users hold the textures.
    std::int32_t m_LoadedCount = 0;

    bool IsLoadingFromCDN() const { return !m_Download.expired(); }

    void IncrementalLoader() { ++m_LoadedCount; }
    void DesincrementalLoader();

    /// Does nothing while there are users.
    void UnLoadTextures();

    /// Forgets the bundle without closing it.
    void ClearAssetBundles() { m_AssetsBundle.reset(); }

protected:
    explicit LayerTextures(Namesake namesake) : m_Namesake(namesake) {}

    /// An empty record while that category is not loaded.
    LayerTexture<Category> Loaded(Category category) const;

    /// Routines that overlap share one download. After one that failed or was stopped, the next load tries again.
    Routine Load(Ref<Component> runner, Names names, Category category, std::string bundleName);
    void LoadSync(const Names& names, Category category, const std::string& bundleName);

    void ForgetDownload() { m_Download.reset(); }

private:
    /// Null when the category is not listed, or is loaded already.
    const LayerTextureName<Category>* FindWanted(const Names& names, Category category) const;
    void TakeTextures(const Names& names, Category category);

    Namesake m_Namesake;
    BundleRef m_AssetsBundle;
    std::vector<LayerTexture<Category>> m_Textures;
    /// Lives in the routine that downloads, so it ends with it however that ends.
    std::weak_ptr<void> m_Download;
};

extern template class LayerTextures<BodyPartIndex>;
extern template class LayerTextures<EquipmentVisualIndex>;

}  // namespace ebrin
