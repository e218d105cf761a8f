/*
 * Lays one square of 100 by 100 under the current world. The baked data is static and shared,
 * while each call makes a new mesh.
 */
#include "tests/support/OpenGround.h"

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationSystem.h"

namespace ebrin {

void AddOpenGround() {
    static const NavShape field{{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}};
    static const AssetRef<NavMeshData> data = NavMeshData::Bake({&field, 1}, 0);
    World::Get<NavigationSystem>().SetMesh(std::make_shared<NavMesh>(data));
}

}  // namespace ebrin
