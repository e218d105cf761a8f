#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/content/PackedAsset.h"
#include "engine/scene/SceneDirector.h"

namespace ebrin {

class BundleArchive;

/// An open bundle. Each asset is decoded when it is first asked for, and then kept. Main thread only.
class Bundle : public SceneSource, public std::enable_shared_from_this<Bundle> {
public:
    /// `references` is where the paths lead that it does not store itself.
    Bundle(std::string name, std::shared_ptr<const BundleArchive> archive, AssetSource& references);

    const std::string& Name() const { return m_Name; }

    /// Whether it stores an asset of that path.
    bool Contains(std::string_view path) const { return Find(path) != nullptr; }

    /// The kind of asset that it stores at that path. Empty when it stores none there.
    std::string_view KindOf(std::string_view path) const;

    /// Null when it stores no such asset. Throws BundleError when the asset is damaged or refers to a missing one.
    AssetRef<Asset> Load(std::string_view path);

    /// The paths of the assets that the bundle is about, in bundle order. What those refer to is not among them.
    std::vector<std::string> ListedPaths() const;

    /// The listed assets. Throws BundleError.
    std::vector<AssetRef<Asset>> LoadAll();

    /// Takes out of `assets` those that it has decoded, and gives their paths.
    std::vector<std::string> TakePathsOf(std::unordered_set<const Asset*>& assets) const;

    /// Takes the atlases that `other` has decoded where it stores the same path, which names an atlas by what it holds.
    void ShareDecodedTextures(const Bundle& other);

    /// Takes the fonts that `other` has decoded where it stores the same bytes under the same path.
    void ShareDecodedFonts(const Bundle& other);

    /// Its own asset, or else that of another open bundle.
    AssetRef<Asset> FindAsset(std::string_view path) override;

    /// In bundle order, each with the extension of its source: "scenes/map1.xml".
    std::vector<std::string> ScenePaths() const override;
    std::string ReadScene(std::string_view path) override;

private:
    struct Slot {
        const IndexEntry* m_Indexed = nullptr;
        AssetRef<Asset> m_Asset;

        std::string_view Path() const { return m_Indexed->m_Path; }
    };

    /// Null when it stores no asset of that path.
    Slot* Find(std::string_view path);
    const Slot* Find(std::string_view path) const;

    std::string m_Name;
    std::shared_ptr<const BundleArchive> m_Archive;
    AssetSource& m_References;
    /// Sorted by path: a bundle may index thousands of sprites, and a map would cost a node for each.
    std::vector<Slot> m_Slots;
};

using BundleRef = std::shared_ptr<Bundle>;

}  // namespace ebrin
