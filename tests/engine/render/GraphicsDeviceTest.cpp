#include <functional>
#include <numbers>
#include <optional>

#include <gmock/gmock.h>

#include "engine/render/PictureChanges.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/GraphicsDevice.h"
#include "engine/render/backend/SdlPointer.h"

namespace ebrin {
namespace {

constexpr Vec2i kPartScreen{24, 16};

/// A device drawing into memory, as the software renderer of a window does.
struct Memory {
    explicit Memory(Vec2i size = kPartScreen)
        : m_Surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, GraphicsDevice::kOffScreenFormat)),
          m_Renderer(SDL_CreateSoftwareRenderer(m_Surface.get())) {
        m_Device.emplace(*m_Renderer);
    }

    SdlPointer<SDL_Surface> m_Surface;
    SdlPointer<SDL_Renderer> m_Renderer;
    std::optional<GraphicsDevice> m_Device;
};

/// No two pixels alike, so that a copy sampled from the wrong place shows.
AssetRef<Texture> Gradient(Vec2i size, TextureFilter filter) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            bitmap.At(x, y) = {static_cast<std::uint8_t>(255 * x / size.x), static_cast<std::uint8_t>(255 * y / size.y),
                               static_cast<std::uint8_t>(40 + 9 * (x + y)), 255};
        }
    }
    return Texture::FromBitmap(std::move(bitmap), filter);
}

std::vector<std::uint64_t> RevisionsOf(const DrawList& list) {
    std::vector<std::uint64_t> revisions;
    for (const DrawList::Batch& batch : list.Batches())
        revisions.push_back(batch.m_Texture ? batch.m_Texture->Revision() : 0);
    return revisions;
}

int DifferingPixels(const Bitmap& one, const Bitmap& other) {
    int count = 0;
    for (std::size_t at = 0; at < one.Pixels().size(); ++at) count += one.Pixels()[at] != other.Pixels()[at];
    return count;
}

/// Draws each texture of the list as it is, which gives the device its copy of it: a picture that has none yet may be
/// fitted from its pixels rather than drawn directly.
void CopyTextures(GraphicsDevice& device, const DrawList& list) {
    DrawList asItIs;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.m_Texture)
            asItIs.AddTexture(*batch.m_Texture, {{}, Vec2(batch.m_Texture->Size())},
                              {{}, Vec2(batch.m_Texture->Size())}, {});
    }
    device.Draw(asItIs);
}

/// How many pixels differ between the list's first frame, drawn directly, and a later one drawn from fitted copies.
int FittedAgainstDirect(const DrawList& list) {
    Memory direct;
    Memory fitted;
    CopyTextures(*direct.m_Device, list);
    direct.m_Device->Draw(list);
    for (int time = 0; time < 3; ++time) fitted.m_Device->Draw(list);
    return DifferingPixels(fitted.m_Device->ReadPixels(), direct.m_Device->ReadPixels());
}

Brush TurnedBy(float turns, Vec2 around, Color color = Color::White()) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 right(std::cos(angle), std::sin(angle));
    return {color, {right, {-right.y, right.x}, around}};
}

/// Like the login window: a backdrop stretched past the screen, alpha over it, and small things stretched, cut or
/// turned about it.
struct Scene {
    DrawList Picture() const {
        DrawList list;
        list.AddTexture(*m_Backdrop, {{0, 0}, {10, 7}}, {{-4, -3}, {29, 19}}, {});
        list.AddRect(m_Place, {m_Color});
        if (m_HasLeaver) list.AddRect({{2, 12}, {4, 14}}, {{0, 0, 1, 1}});
        list.AddTexture(*m_Small, {{0, 0}, {3, 3}}, {{14, 2}, {17, 5}}, {});
        list.AddRect({{5, 3}, {12, 8}}, {{1, 1, 1, 0.4f}});
        list.AddRect({{7, 5}, {15, 10}}, {{0, 1, 0, 0.5f}});
        list.AddTexture(*m_Stretched, {{0, 0}, {3, 2}}, {{17, 9}, {24, 14}}, {{1, 1, 1, m_Glow}});
        list.PushClip({{0, 0}, {20, 16}});
        list.AddTexture(*m_Stretched, {{0, 0}, {3, 2}}, {{16, 1}, {23, 6}}, {});
        list.PopClip();
        list.AddTexture(*m_Small, {{0, 0}, {3, 3}}, {{-2, -2}, {2, 2}}, TurnedBy(m_Turn, {20, 12}));
        return list;
    }

    AssetRef<Texture> m_Backdrop = Gradient({10, 7}, TextureFilter::Linear);
    AssetRef<Texture> m_Small = Gradient({3, 3}, TextureFilter::Nearest);
    AssetRef<Texture> m_Stretched = Gradient({3, 2}, TextureFilter::Linear);
    Rect m_Place{{8, 6}, {10, 8}};
    Color m_Color{1, 0, 0, 1};
    bool m_HasLeaver = true;
    float m_Turn = 0.1f;
    float m_Glow = 1;
};

// Each change is drawn in part over the picture before it and as a whole frame after the same picture, which must
// give the same pixels. The picture is shown twice first, as a still window is, so that its fitted copies are made.
TEST(GraphicsDevice, DrawsAPartWithThePixelsOfAWholeFrame) {
    Screen::SetSize(kPartScreen);
    const struct {
        const char* m_Change;
        std::function<void(Scene&)> m_Make;
        bool m_IsDrawnInPart;
    } changes[] = {
        {"a quad moved under alpha quads",
         [](Scene& scene) {
             scene.m_Place = {{10, 7}, {12, 9}};
         },
         true},
        {"another colour",
         [](Scene& scene) {
             scene.m_Color = {0, 0, 1, 0.6f};
         },
         true},
        {"a texture pasted over",
         [](Scene& scene) {
             scene.m_Small->Paste(Bitmap({1, 1}), {1, 1});
         },
         true},
        {"a quad leaving", [](Scene& scene) { scene.m_HasLeaver = false; }, true},
        {"a quad moved across stretched ones",
         [](Scene& scene) {
             scene.m_Place = {{15, 3}, {17, 5}};
         },
         true},
        {"a turned quad", [](Scene& scene) { scene.m_Turn = 0.15f; }, true},
        {"a stretched quad fading", [](Scene& scene) { scene.m_Glow = 0.6f; }, true},
        {"a move over most of the screen",
         [](Scene& scene) {
             scene.m_Place = {{0, 0}, {22, 15}};
         },
         false},
    };
    for (const auto& [change, make, isDrawnInPart] : changes) {
        SCOPED_TRACE(change);
        // Each device has a scene of its own, since a device takes what was pasted over from the texture.
        Scene scene;
        Scene wholeScene;
        Memory part;
        Memory whole;
        const DrawList before = scene.Picture();
        for (int time = 0; time < 2; ++time) {
            part.m_Device->Draw(before);
            whole.m_Device->Draw(wholeScene.Picture());
        }
        const std::vector<std::uint64_t> beforeRevisions = RevisionsOf(before);
        make(scene);
        make(wholeScene);
        const DrawList after = scene.Picture();
        const Rect changed = PictureChanges().Find(before, beforeRevisions, after, RevisionsOf(after));

        const bool isDrawn = part.m_Device->DrawPart(after, changed);
        EXPECT_EQ(isDrawn, isDrawnInPart);
        if (!isDrawn) part.m_Device->Draw(after);
        whole.m_Device->Draw(wholeScene.Picture());
        EXPECT_EQ(DifferingPixels(part.m_Device->ReadPixels(), whole.m_Device->ReadPixels()), 0);
    }
}

// The first frame draws them directly, the next from their fitted copies.
TEST(GraphicsDevice, DrawsStretchedPicturesThatAClipCutsAsTheRendererWould) {
    Screen::SetSize(kPartScreen);
    const AssetRef<Texture> picture = Gradient({5, 4}, TextureFilter::Nearest);
    const struct {
        const char* m_Case;
        Rect m_Target;
        Color m_Tint;
    } cases[] = {
        {"within the screen", {{1, 1}, {14, 11}}, Color::White()},
        {"within the screen, tinted", {{1, 1}, {14, 11}}, {1, 0.5f, 0.25f, 1}},
        {"past the screen's edge", {{9, -3}, {31, 9}}, Color::White()},
    };
    for (const auto& [which, target, tint] : cases) {
        SCOPED_TRACE(which);
        DrawList list;
        list.PushClip({{3, 2}, {16, 12}});
        list.AddTexture(*picture, {{0, 0}, {5, 4}}, target, {tint});
        list.PopClip();
        EXPECT_EQ(FittedAgainstDirect(list), 0);
    }
}

// Once it has moved, a picture that reaches past the screen's edge, as the minimap's chart does, is drawn from a copy
// of it whole: each place must still give the pixels that the renderer gives it there.
TEST(GraphicsDevice, DrawsAPictureMovingPastTheScreensEdgeAsTheRendererWould) {
    Screen::SetSize(kPartScreen);
    const AssetRef<Texture> picture = Gradient({9, 7}, TextureFilter::Linear);
    Memory fitted;
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        const float x = 5.0f - 2.0f * static_cast<float>(step);
        DrawList list;
        list.PushClip({{3, 2}, {16, 12}});
        list.AddTexture(*picture, {{0, 0}, {9, 7}}, {{x, -6}, {x + 26, 14}}, {{1, 0.8f, 0.6f, 1}});
        list.PopClip();
        for (int time = 0; time < 3; ++time) fitted.m_Device->Draw(list);
        Memory direct;
        direct.m_Device->Draw(list);
        EXPECT_EQ(DifferingPixels(fitted.m_Device->ReadPixels(), direct.m_Device->ReadPixels()), 0);
    }
}

// A stretched, untinted picture that the device has no copy of yet is fitted from its decoded pixels at once.
TEST(GraphicsDevice, FitsAPictureFromItsPixelsAsTheRendererWouldStretchIt) {
    Screen::SetSize(kPartScreen);
    const struct {
        const char* m_Case;
        TextureFilter m_Filter;
        Rect m_Target;
    } cases[] = {
        {"smooth, past the screen's edge", TextureFilter::Linear, {{-5, -4}, {29, 21}}},
        {"smooth, within the screen", TextureFilter::Linear, {{1, 2}, {20, 15}}},
        {"sharp, past the screen's edge", TextureFilter::Nearest, {{-3, -7}, {33, 19}}},
        {"sharp, shrunk", TextureFilter::Nearest, {{2, 1}, {9, 6}}},
    };
    for (const auto& [which, filter, target] : cases) {
        SCOPED_TRACE(which);
        const AssetRef<Texture> picture = Gradient({13, 9}, filter);
        DrawList list;
        list.AddTexture(*picture, {{0, 0}, {13, 9}}, target, {});
        Memory direct;
        CopyTextures(*direct.m_Device, list);
        direct.m_Device->Draw(list);
        Memory fitted;
        fitted.m_Device->Draw(list);
        EXPECT_EQ(DifferingPixels(fitted.m_Device->ReadPixels(), direct.m_Device->ReadPixels()), 0);
    }
}

// A picture larger than an atlas page and smaller than a backdrop, shown at another size later, would be decoded again
// for that, were it fitted from its pixels alone.
TEST(GraphicsDevice, DecodesAPictureOnceThoughALaterFrameShowsItAtAnotherSize) {
    Screen::SetSize(kPartScreen);
    const std::vector<std::uint8_t> png = Gradient({300, 230}, TextureFilter::Linear)->Pixels().ToPng();
    int reads = 0;
    const AssetRef<Texture> picture = Texture::FromPngReader(
        png,
        [&] {
            ++reads;
            return std::vector(png);
        },
        TextureFilter::Linear);
    Memory memory;
    for (const Rect& target : {Rect{{2, 2}, {10, 8}}, Rect{{4, 3}, {9, 7}}}) {
        DrawList list;
        list.AddTexture(*picture, {{0, 0}, {300, 230}}, target, {});
        for (int time = 0; time < 3; ++time) memory.m_Device->Draw(list);
    }
    EXPECT_EQ(reads, 1);
}

// Parts of pictures side by side in one tint, as a sliced picture's or a word's letters, make one copy, which must
// give the pixels of each part drawn by itself. Pixels that are opaque or clear give the same drawn directly, as the
// first frame draws them, and from any fitted copy.
TEST(GraphicsDevice, DrawsPicturesSideBySideInOneTintFromOneCopy) {
    Screen::SetSize(kPartScreen);
    Bitmap seeThrough(Vec2i(6, 4));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x)
            seeThrough.At(x, y) = {static_cast<std::uint8_t>(40 * x), 90, static_cast<std::uint8_t>(60 * y),
                                   static_cast<std::uint8_t>((x + y) % 3 == 0 ? 0 : 255)};
    }
    const AssetRef<Sprite> sliced =
        Sprite::Create(Texture::FromBitmap(std::move(seeThrough), TextureFilter::Nearest),
                       {.m_Region = {{0, 0}, {6, 4}}, .m_Border = {2, 1, 2, 1}, .m_FrameSize = {6, 4}});
    const AssetRef<Texture> opaque = Gradient({3, 3}, TextureFilter::Nearest);
    const Color tint{1, 0.5f, 0.25f, 1};
    const std::pair<const char*, std::function<void(DrawList&)>> cases[] = {
        {"sliced, on the screen",
         [&](DrawList& list) {
             list.AddSliced(*sliced, {{2, 3}, {15, 12}}, 1, {tint});
         }},
        {"sliced, past the screen's edge",
         [&](DrawList& list) {
             list.AddSliced(*sliced, {{12, 9}, {25, 18}}, 1, {tint});
         }},
        {"opaque, with a gap between",
         [&](DrawList& list) {
             list.AddTexture(*opaque, {{0, 0}, {3, 3}}, {{2, 2}, {8, 8}}, {tint});
             list.AddTexture(*opaque, {{0, 0}, {2, 3}}, {{10, 2}, {14, 8}}, {tint});
         }},
    };
    for (const auto& [which, add] : cases) {
        SCOPED_TRACE(which);
        DrawList list;
        list.AddRect({{0, 0}, Vec2(kPartScreen)}, {{0.2f, 0.1f, 0.6f, 1}});
        add(list);
        EXPECT_EQ(FittedAgainstDirect(list), 0);
    }
}

// The device converts a picture's rows for its copy a band at a time; these are wider than a band holds many of.
TEST(GraphicsDevice, CopiesEveryRowOfALargePictureAndOfWhatIsPastedOverIt) {
    const Vec2i size{1024, 150};
    Screen::SetSize(size);
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            bitmap.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                               static_cast<std::uint8_t>(x / 4), 255};
    }
    const auto texture = Texture::FromBitmap(std::move(bitmap));
    DrawList list;
    list.AddTexture(*texture, {{}, Vec2(size)}, Screen::Bounds(), {});
    Memory memory(size);
    memory.m_Device->Draw(list);
    EXPECT_EQ(DifferingPixels(memory.m_Device->ReadPixels(), texture->Pixels()), 0);

    texture->Paste(Bitmap({size.x, 70}, {9, 99, 199, 255}), {0, 40});
    memory.m_Device->Draw(list);
    EXPECT_EQ(DifferingPixels(memory.m_Device->ReadPixels(), texture->Pixels()), 0);
}

// Letters are pasted white over a page that keeps their alpha alone, between frames and partly past its edge.
TEST(GraphicsDevice, DrawsAClearWhitePictureAsTheBitmapOfWhatWasPastedOverIt) {
    const Vec2i size{40, 30};
    Screen::SetSize(size);
    const auto page = Texture::ClearWhite(size, TextureFilter::Linear);
    const auto expected = Texture::FromBitmap(Bitmap(size, {255, 255, 255, 0}), TextureFilter::Linear);
    const auto letter = [](Vec2i side, int seed) {
        Bitmap bitmap(side);
        for (int y = 0; y < side.y; ++y) {
            for (int x = 0; x < side.x; ++x)
                bitmap.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(seed + 37 * x + 11 * y)};
        }
        return bitmap;
    };
    const auto pasteBoth = [&](const Bitmap& bitmap, Vec2i corner) {
        page->Paste(bitmap, corner);
        expected->Paste(bitmap, corner);
    };
    const auto drawn = [&](const Texture& texture) {
        DrawList list;
        list.AddTexture(texture, {{}, Vec2(size)}, Screen::Bounds(), {});
        Memory memory(size);
        memory.m_Device->Draw(list);
        return memory;
    };

    pasteBoth(letter({7, 9}, 3), {2, 1});
    Memory onPage = drawn(*page);
    EXPECT_EQ(DifferingPixels(page->Pixels(), expected->Pixels()), 0);
    pasteBoth(letter({12, 5}, 90), {33, 27});
    pasteBoth(letter({6, 6}, 200), {-2, 10});
    DrawList list;
    list.AddTexture(*page, {{}, Vec2(size)}, Screen::Bounds(), {});
    onPage.m_Device->Draw(list);

    EXPECT_EQ(DifferingPixels(page->Pixels(), expected->Pixels()), 0);
    EXPECT_EQ(DifferingPixels(onPage.m_Device->ReadPixels(), drawn(*expected).m_Device->ReadPixels()), 0);
}

TEST(PictureChanges, FindsWhereTheNextPictureDiffers) {
    const auto texture = Gradient({4, 4}, TextureFilter::Nearest);
    const Rect a{{1, 1}, {3, 3}};
    const Rect b{{6, 2}, {9, 4}};
    const auto draw = [&](std::initializer_list<std::pair<Rect, Color>> quads) {
        DrawList list;
        for (const auto& [place, color] : quads) list.AddRect(place, {color});
        list.AddTexture(*texture, {{0, 0}, {4, 4}}, {{12, 0}, {16, 4}}, {});
        return list;
    };
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    const struct {
        const char* m_Change;
        DrawList m_After;
        Rect m_Changed;
    } cases[] = {
        {"nothing", draw({{a, red}, {b, blue}}), {}},
        {"a colour", draw({{a, blue}, {b, blue}}), a},
        {"a move", draw({{{{2, 1}, {4, 3}}, red}, {b, blue}}), {{1, 1}, {4, 3}}},
        {"a quad gone", draw({{b, blue}}), a},
        {"two quads swapped", draw({{b, blue}, {a, red}}), {{1, 1}, {9, 4}}},
        {"a quad added at the end", draw({{a, red}, {b, blue}, {b, red}}), b},
    };
    const DrawList before = draw({{a, red}, {b, blue}});
    for (const auto& [change, after, changed] : cases) {
        SCOPED_TRACE(change);
        EXPECT_EQ(PictureChanges().Find(before, RevisionsOf(before), after, RevisionsOf(after)), changed);
    }

    SCOPED_TRACE("a texture pasted over");
    const std::vector<std::uint64_t> revisions = RevisionsOf(before);
    texture->Paste(Bitmap({1, 1}), {0, 0});
    EXPECT_EQ(PictureChanges().Find(before, revisions, before, RevisionsOf(before)), (Rect{{12, 0}, {16, 4}}));
}

}  // namespace
}  // namespace ebrin
