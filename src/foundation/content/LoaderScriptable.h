#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Bundle.h"
#include "engine/scene/Component.h"
#include "foundation/content/CatalogueLoader.h"
#include "foundation/content/PendingCatalogue.h"

namespace ebrin {

class BundleRequest;

using BundleAction = std::function<void(const BundleRef&)>;

/// Fetches bundles by name, through the cache. Nothing here works before the manifest is in, and a name whose first
/// part is "standalone" is never fetched.
namespace LoaderScriptable {

/// The packaged bundle that LoadScriptable opened last.
extern BundleRef m_AssetsBundle;

/// First fetches the dependencies that are not open. With `andLoad` all of them are opened, and `result` gets the
/// bundle; without it they are only cached, and what the cache holds already is not read. A failure is logged and
/// given to `error`.
Routine DownloadAssetBundle(Ref<Component> host, std::string bundleName, BundleAction result, ProgressAction progress,
                            ErrorAction error, bool andLoad = true);

/// Blocks, and fetches no dependencies.
void DownloadAssetBundleSync(const std::string& bundleName, const BundleAction& result);

// The steps that every fetch is made of.

BundleRequest RequestBundle(const std::string& bundleName);
/// Leaves a bundle that the cache holds unread until it is wanted.
BundleRequest PrefetchBundle(const std::string& bundleName);
/// Opens what the bundle depends on and is not open, each after its own dependencies. A failure is logged.
Routine OpenDependencies(std::string bundleName);
std::vector<std::string> DependenciesOf(std::string_view bundleName);
Routine WaitFor(BundleRequest& request, ProgressAction progress = {});
void LogFailure(const std::string& url, const BundleRequest& request);

/// Null when there is no such file, and with a warning that names `typeName` when it is no bundle.
BundleRef OpenPackaged(std::string_view path, std::string_view typeName);

/// In bundle order. Throws BundleError when one of them is not a T.
template <class T>
std::vector<AssetRef<T>> LoadFromAssetBundle(const BundleRef& bundle) {
    std::vector<AssetRef<T>> assets;
    for (const AssetRef<Asset>& asset : bundle->LoadAll()) {
        assets.push_back(std::dynamic_pointer_cast<T>(asset));
        if (!assets.back())
            throw BundleError(asset->Name() + " in " + bundle->Name() + " is not a " + std::string(T::kTypeName));
    }
    return assets;
}

/// The assets of a bundle that is packaged with the application, or nothing.
template <class T>
std::optional<std::vector<AssetRef<T>>> LoadScriptable(std::string_view path) {
    const BundleRef bundle = OpenPackaged(path, T::kTypeName);
    if (!bundle) return std::nullopt;
    return LoadFromAssetBundle<T>(bundle);
}

/// An action that hands each asset of a bundle to `store`: a function of an AssetRef<T>, or a member function of T.
template <class T, class Store>
BundleAction StoreEach(Store store) {
    return [store](const BundleRef& bundle) {
        for (const AssetRef<T>& asset : LoadFromAssetBundle<T>(bundle)) std::invoke(store, asset);
    };
}

/// The body of most catalogue loaders.
template <class T, class Store>
Routine LoadCatalogue(Ref<Component> host, const char* bundleName, Store store, ProgressAction progress,
                      ErrorAction error) {
    return DownloadAssetBundle(host, bundleName, StoreEach<T>(store), std::move(progress), std::move(error));
}

/// The same, but what the bundle holds is stored only when `pending` is filled.
template <class T, class Store>
Routine LoadCatalogueWhenRead(Ref<Component> host, const char* bundleName, PendingCatalogue& pending, Store store,
                              ProgressAction progress, ErrorAction error) {
    const BundleAction later = [&pending, store](const BundleRef& bundle) {
        pending.Add([bundle, store] { StoreEach<T>(store)(bundle); });
    };
    return DownloadAssetBundle(host, bundleName, later, std::move(progress), std::move(error));
}

/// The same, but a copy that is packaged with the application spares the download.
template <class T, class Store>
Routine LoadPackagedCatalogue(Ref<Component> host, const char* bundleName, Store store, ProgressAction progress,
                              ErrorAction error) {
    if (const auto packaged = LoadScriptable<T>(bundleName)) {
        for (const AssetRef<T>& asset : *packaged) std::invoke(store, asset);
        if (progress) progress(1);
    } else {
        co_await LoadCatalogue<T>(host, bundleName, store, progress, error);
    }
}

}  // namespace LoaderScriptable
}  // namespace ebrin
