/*
 * Fills and empties a per-category store of four-way textures that all come out of one bundle.
 * Load and LoadSync first ask FindWanted whether there is work, fetch the bundle if none is held,
 * and end in TakeTextures, which picks the textures by name. Loaded then hands out what was taken.
 * The user count decides when UnLoadTextures may drop both the records and the bundle.
 */
#include "foundation/look/LayerTextures.h"

#include <algorithm>
#include <utility>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "foundation/content/LoaderScriptable.h"
#include "foundation/look/CompressedPlayerTexture.h"

namespace ebrin {
namespace {

template <class Entry, class Category>
const Entry* FindCategory(const std::vector<Entry>& entries, Category category) {
    // The first entry wins when a category is listed twice. The pointer leads into the vector, so
    // it must not be kept across a change to it.
    const auto found = std::ranges::find(entries, category, &Entry::m_Category);
    return found == entries.end() ? nullptr : &*found;
}

AssetRef<CompressedPlayerTexture> FirstTextureNamed(const std::vector<AssetRef<Asset>>& assets,
                                                    const std::string& name) {
    for (const AssetRef<Asset>& asset : assets) {
        // A bundle may hold other kinds of asset; for those the cast gives null and they are
        // skipped.
        auto texture = std::dynamic_pointer_cast<CompressedPlayerTexture>(asset);
        if (texture && texture->Name() == name) return texture;
    }
    return nullptr;
}

}  // namespace

template <class Category>
void LayerTextures<Category>::DesincrementalLoader() {
    // Must pair with an earlier IncrementalLoader, since the count alone tells whether someone
    // still uses the textures.
    --m_LoadedCount;
    UnLoadTextures();
}

template <class Category>
void LayerTextures<Category>::UnLoadTextures() {
    if (m_LoadedCount > 0) return;
    m_Textures.clear();
    // The member is already null when Close runs, so the next load sees no bundle and fetches a
    // new one.
    if (m_AssetsBundle) Content::Close(std::exchange(m_AssetsBundle, nullptr));
}

template <class Category>
LayerTexture<Category> LayerTextures<Category>::Loaded(Category category) const {
    // Returns a copy, which keeps its textures alive even after m_Textures is cleared.
    const LayerTexture<Category>* loaded = FindCategory(m_Textures, category);
    return loaded ? *loaded : LayerTexture<Category>();
}

// The names and the bundle name are taken by value because the routine outlives the call that
// started it.
template <class Category>
Routine LayerTextures<Category>::Load(Ref<Component> runner, Names names, Category category, std::string bundleName) {
    if (!FindWanted(names, category)) co_return;
    if (IsLoadingFromCDN()) {
        while (IsLoadingFromCDN()) co_await NextFrame{};
    } else if (!m_AssetsBundle) {
        // The token lives only in this block. IsLoadingFromCDN turns false as soon as the block is
        // left, which releases the routines waiting above. m_Download has to be set before the
        // first co_await, or an overlapping routine would start a second download.
        const auto download = std::make_shared<bool>();
        m_Download = download;
        const BundleAction keep = [this](const BundleRef& bundle) { m_AssetsBundle = bundle; };
        Routine fetch = LoaderScriptable::DownloadAssetBundle(runner, bundleName, keep, {}, {});
        co_await std::move(fetch);
    }
    TakeTextures(names, category);
}

template <class Category>
void LayerTextures<Category>::LoadSync(const Names& names, Category category, const std::string& bundleName) {
    // While a routine is downloading, nothing is fetched here and TakeTextures finds no bundle, so
    // the category stays unloaded after this call.
    if (!m_AssetsBundle && !IsLoadingFromCDN() && FindWanted(names, category)) {
        LoaderScriptable::DownloadAssetBundleSync(bundleName,
                                                  [this](const BundleRef& bundle) { m_AssetsBundle = bundle; });
    }
    TakeTextures(names, category);
}

template <class Category>
const LayerTextureName<Category>* LayerTextures<Category>::FindWanted(const Names& names, Category category) const {
    return FindCategory(m_Textures, category) ? nullptr : FindCategory(names, category);
}

template <class Category>
void LayerTextures<Category>::TakeTextures(const Names& names, Category category) {
    // Asked again because another routine may have taken the same category during the wait; a
    // second record would be a duplicate.
    const LayerTextureName<Category>* wanted = FindWanted(names, category);
    if (!wanted || !m_AssetsBundle) return;
    try {
        std::vector<AssetRef<Asset>> assets = m_AssetsBundle->LoadAll();
        // The search stops at the first match, so reversing makes the last one win: of A1, B, A2
        // with both A's named alike, Last yields A2.
        if (m_Namesake == Namesake::Last) std::ranges::reverse(assets);
        m_Textures.push_back({category, FirstTextureNamed(assets, wanted->m_TextureDown),
                              FirstTextureNamed(assets, wanted->m_TextureLeft),
                              FirstTextureNamed(assets, wanted->m_TextureRight),
                              FirstTextureNamed(assets, wanted->m_TextureUp)});
    } catch (const BundleError& damage) {
        // No record was added, so the category still counts as wanted and a later load tries it
        // again. A texture that is merely missing does not throw: its record is stored with a
        // null.
        Log::Error("The textures of {} are refused: {}", m_AssetsBundle->Name(), damage.what());
    }
}

// The member bodies are visible only here, so another category type needs its own line here and an
// extern one in the header.
template class LayerTextures<BodyPartIndex>;
template class LayerTextures<EquipmentVisualIndex>;

}  // namespace ebrin
