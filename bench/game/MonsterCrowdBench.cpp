// The village as a player sees it, with the interface up and a crowd of monsters whose moves arrive from the map
// server every frame: drawn against the bare crowd of the same size, and with nothing drawn.

#include "bench/crowd/BareCrowd.h"
#include "bench/crowd/FrameTimes.h"
#include "engine/core/ProcessState.h"
#include "engine/render/Screen.h"
#include "engine/render/backend/GraphicsDevice.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/RenderSystem.h"
#include "foundation/scenes/LoadingScreen.h"
#include "tests/support/PackedContent.h"
#include "tests/support/PlayerTest.h"
#include "world/creatures/Monster.h"
#include "world/movement/NetworkNavMeshAgent2D.h"

namespace ebrin {
namespace {

class VillageCrowd final : public PlayerTest {
public:
    explicit VillageCrowd(std::size_t count) : m_Walkers(MakeWalkers(count)) {
        m_Packed.LoadCatalogues();
        m_Packed.LoadInterface();
        m_Packed.LoadScene("scenes/map1");
        m_PlayerTemplate = m_Packed.Get<Template>("templates/player")->Root();
        SetNetworkTime(100);
        SpawnHero([](Player& hero) { hero.Object().SetPosition(kSquare); });
        // The crowd is placed once the player's camera has its zoom, so that it starts in view: placed before, some
        // beetles stayed where they were put. The scale is the projection's, which a pixel-perfect camera sets apart
        // from the orthographic size.
        RunFor(1);
        const Affine view = Camera::Main()->Projection();
        m_PixelsPerUnit = view.m_Right.x;
        m_ViewCentre = view.InversePoint(Screen::Bounds().Center());
        const Ref<SceneObject> beetle = m_Packed.Get<Template>("templates/creatures/beetle")->Root();
        for (const Walker& walker : m_Walkers) {
            m_Monsters.push_back(SpawnObject<Monster>(beetle, [&](Monster& monster) {
                                     monster.m_Health = monster.m_MaxHealth = 70;
                                     monster.Object().SetPosition(OnMap(walker.m_Position));
                                 }).m_Server);
        }
        RunFor(1);
        LoadingScreen::ResetLoadingScene();
    }

    /// The server's share, which is not timed.
    void MoveCrowd() {
        for (std::size_t i = 0; i < m_Walkers.size(); ++i) {
            m_Monsters[i]->Object().SetPosition(OnMap(m_Walkers[i].Walk()));
            m_Monsters[i]->Object().GetComponent<NetworkNavMeshAgent2D>()->SetDirty();
        }
        WriteChanges();
    }

    void Frame() {
        HandOver();
        RunFrames();
    }

private:
    static constexpr Vec2 kSquare{0, 0};

    void TestBody() override {}

    /// Where the camera, which follows the player, shows those pixels.
    Vec2 OnMap(Vec2 pixels) const {
        return m_ViewCentre + (pixels - Vec2(kCrowdScreen) / 2.0f) / Vec2(m_PixelsPerUnit, -m_PixelsPerUnit);
    }

    PackedContent m_Packed;
    float m_PixelsPerUnit = kCrowdUnit;
    Vec2 m_ViewCentre = kSquare;
    std::vector<Walker> m_Walkers;
    std::vector<Ref<Monster>> m_Monsters;
};

void DrawnVillage(benchmark::State& state) {
    WithRenderer(state, SDL_RENDERER_SOFTWARE, [&](SDL_Renderer& renderer) {
        Screen::SetSize(kCrowdScreen);
        BareCrowd bare(renderer, state.range());
        VillageCrowd village(state.range());
        GraphicsDevice device(renderer);
        World::Get<RenderSystem>().SetOutput([&](const DrawList& list) { device.Draw(list); });
        std::vector<double> bareTimes;
        std::vector<double> villageTimes;
        for (auto _ : state) {
            bareTimes.push_back(MillisecondsOfFrame(renderer, bare));
            village.MoveCrowd();
            villageTimes.push_back(MillisecondsOfFrame(renderer, village));
            state.SetIterationTime(villageTimes.back() / 1000);
        }
        state.counters["bare_ms"] = MedianOf(bareTimes);
        state.counters["village_ms"] = MedianOf(villageTimes);
        state.counters["ratio"] = MedianOf(villageTimes) / MedianOf(bareTimes);
    });
}
BENCHMARK(DrawnVillage)->Arg(200)->Arg(1000)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The allocations counted are those of the last half of the frames, when nothing is new any more.
void UndrawnVillage(benchmark::State& state) {
    VillageCrowd village(state.range());
    const auto warmFrames = static_cast<std::size_t>(state.max_iterations / 2);
    std::size_t frames = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        village.MoveCrowd();
        state.ResumeTiming();
        const std::size_t before = AllocationsSoFar();
        village.Frame();
        if (++frames > warmFrames) allocations += AllocationsSoFar() - before;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames - warmFrames);
    ResetProcessState();
}
BENCHMARK(UndrawnVillage)->Arg(200)->Arg(1000)->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ebrin
