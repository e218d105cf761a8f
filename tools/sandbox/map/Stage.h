#pragma once

#include <optional>

#include "engine/content/Bundle.h"
#include "engine/scene/World.h"
#include "net/components/Spawnable.h"
#include "sandbox/Sandbox.h"

namespace ebrin {
class NavMesh;
}

namespace ebrin::sandbox {

/// The world in which the sandbox's objects live, and the content they are made from. They are the client's own
/// templates and components, in the server role. No map scene is loaded: each agent is put on its own map's mesh.
class Stage : public Topic {
public:
    /// Inside a test that has a world, it uses that one and leaves its frames to the test.
    explicit Stage(Sandbox& sandbox);

    void Update() override;

    /// A copy of a template of the summon list, not yet spawned. Throws a Refusal when there is none.
    Ref<SceneObject> Make(Spawnable::Key key, Vec2 position);
    /// The same for any template, such as one that only its map lists.
    Ref<SceneObject> Make(std::string_view path, Vec2 position);

    /// Null for a map without one.
    std::shared_ptr<NavMesh> MeshOf(std::int32_t mapId);
    /// Puts the object's agent, if it has one, on that map's mesh where the object stands.
    void SetOnGround(SceneObject& object, std::int32_t mapId);

    /// The entries of a catalogue, by the name of its bundle.
    template <class T>
    std::vector<AssetRef<T>> Catalogue(std::string_view bundle) {
        std::vector<AssetRef<T>> entries;
        for (const AssetRef<Asset>& asset : Opened(bundle).LoadAll()) {
            if (auto entry = std::dynamic_pointer_cast<T>(asset)) entries.push_back(std::move(entry));
        }
        return entries;
    }

private:
    void OpenContent();
    Bundle& Opened(std::string_view bundle);

    Sandbox& m_Sandbox;
    std::vector<BundleRef> m_Bundles;
    std::map<std::int32_t, std::shared_ptr<NavMesh>> m_Meshes;
    std::optional<World> m_OwnWorld;
    double m_LastFrame = 0;
};

}  // namespace ebrin::sandbox
