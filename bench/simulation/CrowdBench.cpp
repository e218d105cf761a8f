/*
 * Measures two costs of navigation: building a mesh, and stepping a world in which agents wander
 * over it. BakeWood scatters trees over a square and bakes the result. BuildNavMesh constructs a
 * mesh from that data again and again, while WanderingCrowd installs one mesh, fills the world
 * around it and times only the frames.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace ebrin {
namespace {

constexpr float kWoodRadius = 50;

Vec2 SomewhereInTheWood() {
    // Points fall in a disc of radius 50, so the corners of the square ground get no trees, zones
    // or walkers.
    return Random::InsideUnitCircle() * kWoodRadius;
}

AssetRef<NavMeshData> BakeWood() {
    const auto square = [](Vec2 center, float half, bool walkable) {
        // The corners run around the square: for centre 0 and half 50 they are (-50, -50), (50,
        // -50), (50, 50) and (-50, 50).
        return NavShape{{center - half, center + Vec2(half, -half), center + half, center + Vec2(-half, half)},
                        walkable};
    };
    std::vector<NavShape> shapes{square({}, kWoodRadius, true)};
    for (int tree = 0; tree < 300; ++tree) shapes.push_back(square(SomewhereInTheWood(), 0.4f, false));
    return NavMeshData::Bake(shapes, 0.25f);
}

/// What opening a map of 100 x 100 units with 300 trees costs.
void BuildNavMesh(benchmark::State& state) {
    const AssetRef<NavMeshData> data = BakeWood();
    // Baking stays outside the loop. Using the revision keeps the compiler from dropping the mesh.
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh(data).Revision());
}
BENCHMARK(BuildNavMesh)->Unit(benchmark::kMillisecond);

/// One frame of agents with colliders that wander through that wood and 20 trigger zones. One in 50 has a body.
void WanderingCrowd(benchmark::State& state) {
    World world;
    World::Get<NavigationSystem>().SetMesh(std::make_shared<NavMesh>(BakeWood()));
    const auto place = [] {
        const Ref<SceneObject> object = SceneObject::Create("");
        object->SetPosition(SomewhereInTheWood());
        return object;
    };
    for (int i = 0; i < 20; ++i) {
        const auto zone = place()->AddComponent<BoxCollider2D>();
        zone->m_IsTrigger = true;
        zone->SetSize(Vec2(20));
    }
    std::vector<Ref<NavMeshAgent>> agents;
    for (int i = 0; i < state.range(); ++i) {
        const Ref<SceneObject> walker = place();
        walker->AddComponent<CircleCollider2D>();
        // Picks walkers 0, 50, 100 and so on: 4 of 200, 20 of 1000.
        if (i % 50 == 0) walker->AddComponent<Rigidbody2D>();
        agents.push_back(walker->AddComponent<NavMeshAgent>());
    }

    for (auto _ : state) {
        for (const Ref<NavMeshAgent>& agent : agents) {
            // Only agents without a path get a new goal, at most 10 units away, and asking for it
            // is part of the timed frame.
            if (!agent->HasPath()) agent->SetDestination(agent->Position() + Random::InsideUnitCircle() * 10.0f);
        }
        world.Step(1.0 / 30);
    }
}
BENCHMARK(WanderingCrowd)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ebrin
