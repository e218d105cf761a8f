#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/content/Bundle.h"
#include "engine/core/Signal.h"

/// The open bundles and the content that is built into the application. Main thread only.
namespace ebrin::Content {

/// The folder beside the program that holds packaged bundles.
inline constexpr char kPackagedFolder[] = "ebrin-data";
/// The folder in it that holds the pictures the desktop shows for us, such as a notification's icon, as "NAME.png".
inline constexpr char kDesktopIconFolder[] = "icons";
/// The packaged bundle that is always open, and the first part of the paths of its own assets.
inline constexpr char kBuiltInBundle[] = "builtin";

/// Gives the open one when there is one of that name.
BundleRef Open(std::string name, std::shared_ptr<const BundleArchive> archive);

/// The path of a file in the packaged folder, such as "icons/app.png". Empty when there is no such file.
std::filesystem::path PackagedFile(std::string_view name);

/// Null when no such file is packaged. Throws when the file is no bundle.
BundleRef OpenPackaged(std::string_view name);

/// Looks for packaged bundles somewhere else, until the process state is reset.
void SetPackagedFolder(std::string folder);

/// Null when the application was installed without it.
BundleRef BuiltIn();

/// Objects and assets that were loaded from it live on. Its templates end with the last reference to the bundle.
void Close(const BundleRef& bundle);

/// Null when it is not open.
BundleRef FindOpen(std::string_view name);

/// Right after a bundle opens, the built-in one included.
Signal<BundleRef>& Opened();

/// Where an open bundle keeps an asset.
struct Place {
    std::string m_Bundle;
    std::string m_Path;
};

/// Of those assets that an open bundle has decoded, each in the first that finds it: the newest, the built-in one last.
std::vector<Place> PlacesOf(std::unordered_set<const Asset*> assets);

/// Finds a path in the open bundles, the newest first, and then in the built-in one.
AssetSource& Assets();

/// Without folder or extension.
std::vector<std::string> BuiltInSceneNames();

/// The built-in assets at that path or under it, in natural order.
std::vector<AssetRef<Asset>> BuiltInAssets(std::string_view path);

/// The built-in assets of one class at a path such as "Slash/sword", or under it.
template <class T>
std::vector<AssetRef<T>> Resources(std::string_view path) {
    std::vector<AssetRef<T>> resources;
    for (const AssetRef<Asset>& asset : BuiltInAssets(path)) {
        if (auto resource = std::dynamic_pointer_cast<T>(asset)) resources.push_back(std::move(resource));
    }
    return resources;
}

/// The first of those, or null.
template <class T>
AssetRef<T> Resource(std::string_view path) {
    const std::vector<AssetRef<T>> resources = Resources<T>(path);
    return resources.empty() ? nullptr : resources.front();
}

}  // namespace ebrin::Content
