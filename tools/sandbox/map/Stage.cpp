/*
 * Makes, places and grounds the sandbox's objects, and loads the content they come from when it is
 * first needed. Both forms of Make end in PlaceCopy, which leaves the copy unspawned; SetOnGround
 * then ties its agent to a mesh from MeshOf. Whatever reads assets or catalogues goes through
 * OpenContent first, so no caller has to open the bundles itself.
 */
#include "sandbox/map/Stage.h"

#include "engine/content/Content.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/net/link/NetworkClient.h"
#include "engine/platform/Device.h"
#include "engine/scene/Template.h"
#include "foundation/catalogues/ScriptableSkillsTree.h"
#include "foundation/catalogues/ScriptableSummonList.h"
#include "net/map/NetworkManagerMMO.h"
#include "sandbox/PackedBundles.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/spells/SpellVisual.h"

namespace ebrin::sandbox {
namespace {

Ref<SceneObject> PlaceCopy(const Ref<SceneObject>& original, Vec2 position) {
    const Ref<SceneObject> copy = Instantiate(original, Pose{Vec3(position, 0)});
    // In a test, a client in the same world loads scenes.
    copy->KeepAcrossLoads();
    return copy;
}

}  // namespace

// When a world exists already, neither the graphics flag nor the world is touched, and m_OwnWorld
// stays empty.
Stage::Stage(Sandbox& sandbox) : m_Sandbox(sandbox) {
    if (World::Exists()) return;
    // This is how the game's code tells that it runs in a server.
    Device::SetHasGraphicsDevice(false);
    m_OwnWorld.emplace();
}

// Steps the world by all the time since its last step, once that reaches a fixed step. Shorter
// spans are not lost, because m_LastFrame moves only when the world does.
void Stage::Update() {
    const double elapsed = m_Sandbox.Now() - m_LastFrame;
    if (!m_OwnWorld || elapsed < Time::kFixedStep) return;
    m_LastFrame += elapsed;
    m_OwnWorld->Step(elapsed);
}

Ref<SceneObject> Stage::Make(Spawnable::Key key, Vec2 position) {
    // The whole summon list is registered only when the key is unknown, and the search is then
    // repeated.
    if (!NetworkClient::FindTemplate(key.AssetId())) {
        for (const auto& list : Catalogue<ScriptableSummonList>("summonlist")) {
            NetworkManagerMMO::LoadSpawnableObjects({list->m_GameObjects.begin(), list->m_GameObjects.end()});
        }
    }
    const Ref<SceneObject> original = NetworkClient::FindTemplate(key.AssetId());
    if (!original) throw Refusal("the summon list has no {} {}", EnumName(key.m_Kind), key.m_Id);
    return PlaceCopy(original, position);
}

Ref<SceneObject> Stage::Make(std::string_view path, Vec2 position) {
    OpenContent();
    const auto found = std::dynamic_pointer_cast<Template>(Content::Assets().FindAsset(path));
    if (!found) throw Refusal("there is no template '{}'", path);
    NetworkManagerMMO::AddObjectToSummonList(*found->Root());
    return PlaceCopy(found->Root(), position);
}

std::shared_ptr<NavMesh> Stage::MeshOf(std::int32_t mapId) {
    // The entry is made before the asset is sought, so a map without ground is remembered as null
    // and sought only once. Map 3 looks for "scenes/map3/ground".
    const auto [mesh, isNew] = m_Meshes.try_emplace(mapId);
    if (isNew) {
        OpenContent();
        const AssetRef<Asset> ground = Content::Assets().FindAsset(fmt::format("scenes/map{}/ground", mapId));
        if (const auto data = std::dynamic_pointer_cast<NavMeshData>(ground))
            mesh->second = std::make_shared<NavMesh>(data);
    }
    return mesh->second;
}

void Stage::SetOnGround(SceneObject& object, std::int32_t mapId) {
    const Ref<NavMeshAgent2D> agent = object.GetComponent<NavMeshAgent2D>();
    if (!agent) return;
    // The agent's own object must stand at the right place before KeepTo binds it to the mesh.
    agent->agent3D().Object().SetPosition(object.Position2D());
    agent->agent3D().KeepTo(MeshOf(mapId));
}

void Stage::OpenContent() {
    if (!m_Bundles.empty()) return;
    // The bundles must be held before the catalogues are read: Catalogue calls Opened, which calls
    // this method again, and only a filled m_Bundles ends that at the check above.
    m_Bundles = OpenPackedBundles();
    // The catalogues that the entities' own rules read.
    for (const auto& spell : Catalogue<SpellVisual>("scriptablespell")) SpellVisual::AddSpellVisualToSpell(spell);
    for (const auto& tree : Catalogue<ScriptableSkillsTree>("skillstree")) ScriptableSkillsTree::m_Cache = tree;
}

Bundle& Stage::Opened(std::string_view bundle) {
    OpenContent();
    if (const BundleRef open = Content::FindOpen(bundle)) return *open;
    throw Refusal("there is no bundle '{}'", bundle);
}

}  // namespace ebrin::sandbox
