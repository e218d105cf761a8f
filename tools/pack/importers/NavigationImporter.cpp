#include <mutex>

#include "engine/core/Asset.h"
#include "engine/core/Strings.h"
#include "engine/navigation/NavArea.h"
#include "engine/scene/format/SceneReader.h"
#include "pack/Import.h"
#include "pack/importers/SceneImporter.h"

namespace ebrin::pack {
namespace {

constexpr float kDefaultClearance = 0.25f;

void CollectShapes(const std::string& sceneXml, std::vector<NavShape>& shapes) {
    // Importers run side by side, and scene objects are for one thread at a time.
    static std::mutex sceneObjects;
    const std::lock_guard lock(sceneObjects);

    SceneReader reader(sceneXml);
    NoAssets assets;
    reader.BindFieldsOf(NavArea::StaticType(), assets);
    const std::unique_ptr<SceneObject> holder = reader.TakeHolder();
    for (const Ref<NavArea>& area : holder->GetComponentsInChildren<NavArea>()) shapes.push_back(area->Shape());
}

/// Bakes the areas and blockers of some scenes into one mesh:
///
///     scenes = scenes/map1.xml scenes/map1/forest.xml
///     clearance = 0.25
void ImportNavigation(Import& import) {
    Settings settings = import.FolderSettings();
    settings.Read(import.Text(), import.File());

    std::vector<NavShape> shapes;
    const std::string scenes = settings.Text("scenes");
    for (const std::string_view scene : Words(scenes))
        CollectShapes(ExpandSceneFile(import, std::string(scene)), shapes);
    import.Add({.m_Path = import.AssetPath(),
                .m_Kind = NavMeshData::kPackedKind,
                .m_Bytes = NavMeshData::Bake(shapes, settings.Number("clearance", kDefaultClearance))->Encode()});
}

REGISTER_IMPORTER(".nav", ImportNavigation);

}  // namespace
}  // namespace ebrin::pack
