// The bare crowd through the engine. The two take turns frame by frame, so a busy machine slows both alike.

#include "bench/crowd/BareCrowd.h"
#include "bench/crowd/FrameTimes.h"
#include "engine/platform/Files.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/GraphicsDevice.h"
#include "engine/render/text/Font.h"
#include "engine/render/tiles/TileMap.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/RenderSystem.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldText.h"

namespace ebrin {
namespace {

// Rebuilds the bare crowd's picture from scene objects: a tile map, a camera and, for each walker,
// a figure with two bars and a name as its children. Frame sets only the figures' positions, and
// the children follow their parent.
class EngineCrowd {
public:
    EngineCrowd(SDL_Renderer& renderer, std::size_t count) : m_Device(renderer), m_Walkers(MakeWalkers(count)) {
        const std::string font = Files::Read("/usr/share/fonts/opentype/inter/Inter-Medium.otf").value();
        Font::SetDefault(Font::FromBytes({font.begin(), font.end()}));
        const auto atlas = Texture::FromBitmap(PaintCrowdAtlas());
        // With 40 pixels to the unit, the 64-pixel figure is 1.6 units wide.
        const auto cut = [&](Vec2 corner, Vec2 size) {
            return Sprite::Create(atlas, {.m_Region = Rect::FromSize(corner, size), .m_PixelsPerUnit = kCrowdUnit});
        };

        const auto set = std::make_shared<TileSet>();
        set->m_Terrains = {{"g", {cut({kFigure, 0}, Vec2(kCrowdUnit))}}};
        std::string rows;
        // Makes 18 rows of 32 letters, each row closed by a space; the letter is the key of the
        // only terrain above.
        for (int row = 0; row < kCrowdScreen.y / kCrowdUnit; ++row)
            rows += std::string(kCrowdScreen.x / kCrowdUnit, 'g') + ' ';
        Add<TileMap>({}, {})->SetGrid({set, rows});
        // The camera sits at pixel (640, 360), which Add turns into (16, 9) units. The
        // orthographic size is half the height in units, 720 / 2 / 40 = 9, so the view spans the
        // screen at 40 pixels per unit.
        Add<Camera>({}, kCrowdScreen / 2)->SetOrthographicSize(kCrowdScreen.y / 2.0f / kCrowdUnit);

        for (std::size_t i = 0; i < count; ++i) {
            const auto body = Add<SpriteRenderer>({}, {});
            body->SetSprite(cut({}, Vec2(kFigure)));
            // Figures are added in the order of the walkers; Frame pairs the two lists by index.
            const Ref<SceneObject> figure = m_Figures.emplace_back(body->Object());
            for (const int width : {kBar.x, kBar.x / 2}) {
                const auto bar = Add<SpriteRenderer>(figure, {0, kCrowdUnit});
                // The shorter bar is a narrower cut of the tile, 20 pixels instead of 40, and not
                // a scaled sprite.
                bar->SetSprite(cut({kFigure, 0}, {width, kBar.y}));
                bar->SetSortingLayer(SortingLayer::Bars);
            }
            Add<WorldText>(figure, {0, 50})->SetText(std::string(kWalkerName));
        }
        // The callback keeps a pointer to this object, so the crowd must not move or go away while
        // its world can still draw.
        World::Get<RenderSystem>().SetOutput([this](const DrawList& list) {
            m_DrawCalls = list.Batches().size();
            m_Device.Draw(list);
        });
    }

    void Frame() {
        // Walkers move in pixels and figures in units: (640, 360) becomes (16, 9).
        for (std::size_t i = 0; i < m_Walkers.size(); ++i)
            m_Figures[i]->SetPosition(m_Walkers[i].Walk() / Vec2(kCrowdUnit));
        // The step is a fixed sixtieth of a second whatever the frame really took, so a slow
        // machine simulates the same motion.
        m_World.Step(1.0 / 60);
    }

    std::size_t DrawCalls() const { return m_DrawCalls; }

private:
    // Makes an object named after the component type, places it relative to its parent and returns
    // the new component. The offset is given in pixels; an empty parent is passed for objects at
    // the top.
    template <class T>
    static Ref<T> Add(const Ref<SceneObject>& parent, Vec2 pixels) {
        const Ref<SceneObject> object = SceneObject::Create(std::string(T::kTypeName), parent);
        object->SetLocalPosition(pixels / Vec2(kCrowdUnit));
        return object->AddComponent<T>();
    }

    // Declared before the world, so it is destroyed after it: the output callback that the world's
    // render system holds draws through this device.
    GraphicsDevice m_Device;
    World m_World;
    std::vector<Walker> m_Walkers;
    std::vector<Ref<SceneObject>> m_Figures;
    std::size_t m_DrawCalls = 0;
};

void CompareCrowds(benchmark::State& state, SDL_Renderer& renderer) {
    Screen::SetSize(kCrowdScreen);
    BareCrowd bare(renderer, state.range());
    EngineCrowd engine(renderer, state.range());
    std::vector<double> bareTimes;
    std::vector<double> engineTimes;
    for (auto _ : state) {
        bareTimes.push_back(MillisecondsOfFrame(renderer, bare));
        engineTimes.push_back(MillisecondsOfFrame(renderer, engine));
        // Manual time is in seconds, so 5 ms are passed as 0.005. Only the engine's frame counts
        // as the iteration; the bare frame shows up in the counters alone.
        state.SetIterationTime(engineTimes.back() / 1000);
    }
    state.counters["bare_ms"] = MedianOf(bareTimes);
    state.counters["engine_ms"] = MedianOf(engineTimes);
    state.counters["ratio"] = MedianOf(engineTimes) / MedianOf(bareTimes);
    // The batches of the last list drawn, not a sum over the run.
    state.counters["draw_calls"] = static_cast<double>(engine.DrawCalls());
}

void SpriteCrowd(benchmark::State& state, SDL_RendererFlags kind) {
    WithRenderer(state, kind, [&](SDL_Renderer& renderer) { CompareCrowds(state, renderer); });
}

void CrowdSizes(benchmark::internal::Benchmark* benchmark) {
    // The fixed number of iterations gives both medians 200 samples at either crowd size.
    benchmark->Arg(200)->Arg(1000)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(SpriteCrowd, accelerated, SDL_RENDERER_ACCELERATED)->Apply(CrowdSizes);
BENCHMARK_CAPTURE(SpriteCrowd, software, SDL_RENDERER_SOFTWARE)->Apply(CrowdSizes);

}  // namespace
}  // namespace ebrin
