/*
 * Keeps the list of open bundles and the built-in bundle, and finds assets across them. Open puts
 * each new bundle at the front, so it hides the same paths in older ones, and the built-in bundle
 * is asked last. The built-in one is opened when first wanted and kept apart from the list, so
 * neither FindOpen nor Close reaches it. The state is one unguarded global, cleared when the
 * process state is reset.
 */
#include "engine/content/Content.h"

#include <algorithm>
#include <optional>

#include "engine/content/BundleArchive.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Folders.h"

namespace ebrin::Content {
namespace {

// Each bundle made here is given a reference to this object. The reset assigns to it in place, so
// the reference stays valid.
struct OpenBundles : AssetSource {
    /// The newest first.
    std::vector<BundleRef> m_Bundles;
    BundleRef m_BuiltIn;
    std::optional<std::filesystem::path> m_PackagedFolder;

    AssetRef<Asset> FindAsset(std::string_view path) override {
        const auto holder =
            std::ranges::find_if(m_Bundles, [&](const BundleRef& open) { return open->Contains(path); });
        // Opens the built-in bundle only when no other holds the path. Null where it is not
        // packaged.
        const BundleRef bundle = holder != m_Bundles.end() ? *holder : BuiltIn();
        return bundle ? bundle->Load(path) : nullptr;
    }
};

OpenBundles openBundles;
ON_PROCESS_RESET(openBundles = {}; Opened().DisconnectAll());

std::shared_ptr<const BundleArchive> ReadPackaged(std::string_view name) {
    const std::filesystem::path file = PackagedFile(name);
    return file.empty() ? nullptr : BundleArchive::FromFile(file);
}

}  // namespace

std::filesystem::path PackagedFile(std::string_view name) {
    const auto folder = openBundles.m_PackagedFolder.value_or(Folders::Program() / kPackagedFolder);
    const std::filesystem::path file = folder / name;
    return IsContainedPath(name) && std::filesystem::is_regular_file(file) ? file : std::filesystem::path();
}

BundleRef Open(std::string name, std::shared_ptr<const BundleArchive> archive) {
    // Must come before the name is moved from. When the name is taken, the archive passed in goes
    // unused, even if its content differs.
    if (BundleRef open = FindOpen(name)) return open;
    auto bundle = std::make_shared<Bundle>(std::move(name), std::move(archive), openBundles);
    // What the loader scene shows is copied into the built-in bundle, so the same atlases and fonts come again in
    // downloads.
    if (openBundles.m_BuiltIn) {
        bundle->ShareDecodedTextures(*openBundles.m_BuiltIn);
        bundle->ShareDecodedFonts(*openBundles.m_BuiltIn);
    }
    // The bundle is listed before the signal goes out, so a listener can already find it and its
    // assets.
    openBundles.m_Bundles.insert(openBundles.m_Bundles.begin(), bundle);
    Opened().Emit(bundle);
    return bundle;
}

BundleRef OpenPackaged(std::string_view name) {
    auto archive = ReadPackaged(name);
    return archive ? Open(std::string(name), std::move(archive)) : nullptr;
}

void SetPackagedFolder(std::string folder) {
    openBundles.m_PackagedFolder = std::move(folder);
    // Dropped so that the next BuiltIn reads from the new folder. Other open bundles stay.
    openBundles.m_BuiltIn = nullptr;
}

BundleRef BuiltIn() {
    if (openBundles.m_BuiltIn) return openBundles.m_BuiltIn;
    auto archive = ReadPackaged(kBuiltInBundle);
    // A missing file is not remembered, so the next call looks again.
    if (!archive) return nullptr;
    // Set before the signal, so a listener that calls BuiltIn gets this bundle instead of opening
    // a second one.
    openBundles.m_BuiltIn = std::make_shared<Bundle>(kBuiltInBundle, std::move(archive), openBundles);
    Opened().Emit(openBundles.m_BuiltIn);
    return openBundles.m_BuiltIn;
}

void Close(const BundleRef& bundle) {
    std::erase(openBundles.m_Bundles, bundle);
}

BundleRef FindOpen(std::string_view name) {
    const auto found = std::ranges::find(openBundles.m_Bundles, name, &Bundle::Name);
    return found == openBundles.m_Bundles.end() ? nullptr : *found;
}

Signal<BundleRef>& Opened() {
    static Signal<BundleRef> signal;
    return signal;
}

// The set is a copy because each bundle takes out what it finds, which keeps older bundles from
// reporting the same asset again.
std::vector<Place> PlacesOf(std::unordered_set<const Asset*> assets) {
    std::vector<Place> places;
    const auto take = [&](const Bundle& bundle) {
        for (std::string& path : bundle.TakePathsOf(assets)) places.push_back({bundle.Name(), std::move(path)});
    };
    for (const BundleRef& bundle : openBundles.m_Bundles) take(*bundle);
    // Uses the member rather than BuiltIn(), so that asking for places does not open the bundle.
    if (openBundles.m_BuiltIn) take(*openBundles.m_BuiltIn);
    return places;
}

AssetSource& Assets() {
    return openBundles;
}

std::vector<std::string> BuiltInSceneNames() {
    if (!BuiltIn()) return {};
    std::vector<std::string> names;
    for (const std::string& path : BuiltIn()->ScenePaths()) names.emplace_back(SceneNameOf(path));
    return names;
}

std::vector<AssetRef<Asset>> BuiltInAssets(std::string_view path) {
    if (!BuiltIn()) return {};
    const std::string prefix = std::string(kBuiltInBundle) + '/' + std::string(path) + '/';
    std::vector<AssetRef<Asset>> assets;
    for (const std::string& listed : BuiltIn()->ListedPaths()) {
        // The slash added to both sides makes whole path parts match: for "Slash/sword" the prefix
        // is "builtin/Slash/sword/", which takes "builtin/Slash/sword" and "builtin/Slash/sword/a"
        // but not "builtin/Slash/sword2".
        if ((listed + '/').starts_with(prefix)) assets.push_back(BuiltIn()->Load(listed));
    }
    return assets;
}

}  // namespace ebrin::Content
