// A moving, y-sorted crowd with names and health bars over tiled ground: through the engine, and as a bare SDL loop
// that copies the same shapes from one atlas. The two take turns frame by frame, so a busy machine slows both alike.

#include <chrono>
#include <random>

#include <benchmark/benchmark.h>

#include "engine/core/ProcessState.h"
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

constexpr Vec2i kScreen{1280, 720};
constexpr int kUnit = 40;
constexpr int kFigure = 64;
constexpr Vec2i kBar{40, 4};
constexpr std::string_view kName = "Wanderer";

// The atlas holds a figure, and to its right a tile whose pixels also serve for the bars.
constexpr Vec2i kAtlas{128, 64};
constexpr SDL_Rect kFigureArea{0, 0, kFigure, kFigure};
constexpr SDL_Rect kTileArea{kFigure, 0, kUnit, kUnit};

Bitmap PaintAtlas() {
    Bitmap atlas(kAtlas, {60, 120, 60, 255});
    for (int row = 0; row < kFigure; ++row) {
        for (int column = 0; column < kFigure; ++column) {
            const bool inside = glm::distance(Vec2(column, row), Vec2(kFigure / 2)) < kFigure / 2;
            atlas.At(column, row) = inside ? Pixel{200, 160, 120, 255} : Pixel{};
        }
    }
    return atlas;
}

/// Positions are in pixels.
struct Walker {
    Vec2 m_Position;
    Vec2 m_Step;

    Vec2 Walk() { return m_Position = glm::mod(m_Position + m_Step, Vec2(kScreen)); }
};

std::vector<Walker> MakeWalkers(std::size_t count) {
    std::minstd_rand random;
    const auto share = [&] { return std::uniform_real_distribution<float>()(random); };
    std::vector<Walker> walkers(count);
    for (Walker& walker : walkers)
        walker = {Vec2{share(), share()} * Vec2(kScreen), Vec2{share(), share()} * 4.0f - 2.0f};
    return walkers;
}

class BareCrowd {
public:
    BareCrowd(SDL_Renderer& renderer, std::size_t count) : m_Renderer(&renderer), m_Walkers(MakeWalkers(count)) {
        m_Atlas.reset(
            SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kAtlas.x, kAtlas.y));
        SDL_UpdateTexture(m_Atlas.get(), nullptr, PaintAtlas().Pixels().data(), kAtlas.x * sizeof(Pixel));
        SDL_SetTextureBlendMode(m_Atlas.get(), SDL_BLENDMODE_BLEND);
    }

    void Frame() {
        for (Walker& walker : m_Walkers) walker.Walk();
        std::ranges::sort(m_Walkers, {}, [](const Walker& walker) { return walker.m_Position.y; });

        SDL_RenderClear(m_Renderer);
        for (int y = 0; y < kScreen.y; y += kUnit) {
            for (int x = 0; x < kScreen.x; x += kUnit) Copy(kTileArea, {x, y}, Vec2i(kUnit));
        }
        for (const Walker& walker : m_Walkers) {
            const Vec2i at = walker.m_Position;
            Copy(kFigureArea, at - kFigure / 2, Vec2i(kFigure));
            for (const int width : {kBar.x, kBar.x / 2})
                Copy(kTileArea, at - Vec2i(kBar.x / 2, kUnit), {width, kBar.y});
            // About the sizes that the engine's letters have: first their outlines, then the letters.
            for (const Vec2i& size : {Vec2i(12, 13), Vec2i(8, 9)}) {
                for (int letter = 0; letter < std::ssize(kName); ++letter) {
                    Copy({0, 0, size.x, size.y}, at + Vec2i(letter * 8 - 32, -55), size);
                }
            }
        }
    }

private:
    void Copy(const SDL_Rect& source, Vec2i corner, Vec2i size) {
        const SDL_Rect target{corner.x, corner.y, size.x, size.y};
        SDL_RenderCopy(m_Renderer, m_Atlas.get(), &source, &target);
    }

    SDL_Renderer* m_Renderer;
    SdlPointer<SDL_Texture> m_Atlas;
    std::vector<Walker> m_Walkers;
};

class EngineCrowd {
public:
    EngineCrowd(SDL_Renderer& renderer, std::size_t count) : m_Device(renderer), m_Walkers(MakeWalkers(count)) {
        const std::string font = Files::Read("/usr/share/fonts/opentype/inter/Inter-Medium.otf").value();
        Font::SetDefault(Font::FromBytes({font.begin(), font.end()}));
        const auto atlas = Texture::FromBitmap(PaintAtlas());
        const auto cut = [&](Vec2 corner, Vec2 size) {
            return Sprite::Create(atlas, {.m_Region = Rect::FromSize(corner, size), .m_PixelsPerUnit = kUnit});
        };

        const auto set = std::make_shared<TileSet>();
        set->m_Terrains = {{"g", {cut({kFigure, 0}, Vec2(kUnit))}}};
        std::string rows;
        for (int row = 0; row < kScreen.y / kUnit; ++row) rows += std::string(kScreen.x / kUnit, 'g') + ' ';
        Add<TileMap>({}, {})->SetGrid({set, rows});
        Add<Camera>({}, kScreen / 2)->SetOrthographicSize(kScreen.y / 2.0f / kUnit);

        for (std::size_t i = 0; i < count; ++i) {
            const auto body = Add<SpriteRenderer>({}, {});
            body->SetSprite(cut({}, Vec2(kFigure)));
            const Ref<SceneObject> figure = m_Figures.emplace_back(body->Object());
            for (const int width : {kBar.x, kBar.x / 2}) {
                const auto bar = Add<SpriteRenderer>(figure, {0, kUnit});
                bar->SetSprite(cut({kFigure, 0}, {width, kBar.y}));
                bar->SetSortingLayer(SortingLayer::Bars);
            }
            Add<WorldText>(figure, {0, 50})->SetText(std::string(kName));
        }
        World::Get<RenderSystem>().SetOutput([this](const DrawList& list) {
            m_DrawCalls = list.Batches().size();
            m_Device.Draw(list);
        });
    }

    void Frame() {
        for (std::size_t i = 0; i < m_Walkers.size(); ++i) m_Figures[i]->SetPosition(m_Walkers[i].Walk() / Vec2(kUnit));
        m_World.Step(1.0 / 60);
    }

    std::size_t DrawCalls() const { return m_DrawCalls; }

private:
    template <class T>
    static Ref<T> Add(const Ref<SceneObject>& parent, Vec2 pixels) {
        const Ref<SceneObject> object = SceneObject::Create(std::string(T::kTypeName), parent);
        object->SetLocalPosition(pixels / Vec2(kUnit));
        return object->AddComponent<T>();
    }

    GraphicsDevice m_Device;
    World m_World;
    std::vector<Walker> m_Walkers;
    std::vector<Ref<SceneObject>> m_Figures;
    std::size_t m_DrawCalls = 0;
};

template <class Crowd>
double MillisecondsOfFrame(SDL_Renderer& renderer, Crowd& crowd) {
    const auto start = std::chrono::steady_clock::now();
    crowd.Frame();
    // Reading a pixel back waits until the picture is really drawn.
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    SDL_RenderPresent(&renderer);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MedianOf(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void CompareCrowds(benchmark::State& state, SDL_Renderer& renderer) {
    Screen::SetSize(kScreen);
    BareCrowd bare(renderer, state.range());
    EngineCrowd engine(renderer, state.range());
    std::vector<double> bareTimes;
    std::vector<double> engineTimes;
    for (auto _ : state) {
        bareTimes.push_back(MillisecondsOfFrame(renderer, bare));
        engineTimes.push_back(MillisecondsOfFrame(renderer, engine));
        state.SetIterationTime(engineTimes.back() / 1000);
    }
    state.counters["bare_ms"] = MedianOf(bareTimes);
    state.counters["engine_ms"] = MedianOf(engineTimes);
    state.counters["ratio"] = MedianOf(engineTimes) / MedianOf(bareTimes);
    state.counters["draw_calls"] = static_cast<double>(engine.DrawCalls());
}

void SpriteCrowd(benchmark::State& state, SDL_RendererFlags kind) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, kind == SDL_RENDERER_SOFTWARE ? "dummy" : "offscreen");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    {
        const SdlPointer<SDL_Window> window(SDL_CreateWindow("", 0, 0, kScreen.x, kScreen.y, 0));
        const SdlPointer<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, kind));
        renderer ? CompareCrowds(state, *renderer) : state.SkipWithError(SDL_GetError());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ResetProcessState();
}

void CrowdSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(200)->Arg(1000)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(SpriteCrowd, accelerated, SDL_RENDERER_ACCELERATED)->Apply(CrowdSizes);
BENCHMARK_CAPTURE(SpriteCrowd, software, SDL_RENDERER_SOFTWARE)->Apply(CrowdSizes);

}  // namespace
}  // namespace ebrin
