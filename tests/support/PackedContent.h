#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Content.h"
#include "engine/scene/Template.h"
#include "sandbox/ContentHost.h"

namespace ebrin {

/// The content as the build has packed it, with every bundle open and the interface texts and the font in place.
/// Make it after the test's world, if there is one. What cannot be found throws.
class PackedContent {
public:
    PackedContent();

    template <class T>
    AssetRef<T> Get(std::string_view path) const {
        auto asset = std::dynamic_pointer_cast<T>(Content::Assets().FindAsset(path));
        if (!asset) throw BundleError("The content has no such asset of that class: " + std::string(path));
        return asset;
    }

    /// A copy of a template, in the active scene.
    Ref<SceneObject> Spawn(std::string_view path, const Ref<SceneObject>& parent = {}) const;

    /// "scenes/map1", or the bare name of a zone or a built-in scene. Runs the frame that loads it.
    void LoadScene(const std::string& scene, LoadMode mode = LoadMode::Single) const;

    /// Opens the interface scene and fills the window registry, with neither the lobby link nor the front end running.
    void LoadInterface() const;

    /// Makes a host of its own the content root, for code that downloads bundles.
    sandbox::ContentHost& Serve();

    /// Fills every catalogue as start-up does. Runs frames.
    void LoadCatalogues();

private:
    std::unique_ptr<sandbox::ContentHost> m_Host;
};

}  // namespace ebrin
