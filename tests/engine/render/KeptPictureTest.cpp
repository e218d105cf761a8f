/*
 * Draws one layered scene through a window that may keep part of it as a ready copy and through
 * another that draws each shape, and expects equal pixels. Ground holds the state that the tests
 * change between frames, and its Draw turns that state into a fresh DrawList, with or without the
 * marks around the part to keep. KeptPicture is also asked directly whether a part matches the one
 * it took last and whether opaque shapes cover it. The last test counts decodes to see that an
 * up-to-date copy needs no tile pictures.
 */
#include <atomic>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/backend/KeptPicture.h"
#include "tests/support/Pictures.h"

namespace ebrin {
namespace {

constexpr Vec2i kScreen{8, 6};

/// Ground of opaque tiles and a stretched see-through stain, reaching past the screen's right edge, over a blue
/// backdrop and under a red figure.
struct Ground {
    AssetRef<Sprite> m_Tile = Pictures::SpriteOf({"GW", "WG"});
    AssetRef<Sprite> m_Figure = Pictures::SpriteOf({"R"});
    Vec2 m_Corner{1, 1};
    Vec2 m_Size{8, 4};
    Color m_Stain{1, 1, 1, 0.5f};
    // Leaves out the tile at (6, 2) from the corner. The stain spans 1 to 4 on both axes, so it
    // does not reach the gap.
    bool m_HasHole = false;

    DrawList Draw(bool isKept) const {
        DrawList list;
        list.AddRect({{}, Vec2(kScreen)}, {{0, 0, 1, 1}});
        const Rect area{m_Corner, m_Corner + m_Size};
        // The kept part opens before the clip is pushed and closes after it is popped, so the clip
        // nests inside it. The backdrop and the figure are added outside the part.
        if (isKept) list.BeginKept(area);
        list.PushClip(area);
        for (int y = 0; y < m_Size.y; y += 2) {
            for (int x = 0; x < m_Size.x; x += 2) {
                if (!m_HasHole || x != 6 || y != 2)
                    list.AddSprite(*m_Tile, Rect::FromSize(m_Corner + Vec2(x, y), Vec2(2)), {});
            }
        }
        list.AddSprite(*m_Tile, Rect::FromSize(m_Corner + Vec2(1, 1), Vec2(3)), {m_Stain});
        list.PopClip();
        if (isKept) list.EndKept();
        // The figure does not follow m_Corner, so it has to stay in place when the ground below it
        // moves.
        list.AddSprite(*m_Figure, Rect::FromSize(Vec2(4, 2), Vec2(1)), {});
        return list;
    }
};

std::vector<Pixel> PixelsOf(const Window& window) {
    // Held in a local so that both iterators below belong to the same bitmap.
    const Bitmap picture = window.ReadPixels();
    return {picture.Pixels().begin(), picture.Pixels().end()};
}

// Each window has pictures of its own, since a device takes what was pasted over as it draws. The window that draws
// directly draws twice, since stretched pictures settle on their second frame.
TEST(KeptPicture, DrawsWhatItsShapesWouldDraw) {
    Ground kept;
    Ground direct;
    Window keeping({.m_Size = kScreen, .m_OffScreen = true});
    Window drawing({.m_Size = kScreen, .m_OffScreen = true});
    // Each step alters the state left by the one before, and both grounds get the same steps.
    // Steps that change nothing repeat a frame, so a copy is compared right after a change and
    // once more when nothing has changed.
    const std::pair<const char*, std::function<void(Ground&)>> frames[] = {
        {"first", [](Ground&) {}},
        {"again", [](Ground&) {}},
        {"moved by a pixel",
         [](Ground& ground) {
             ground.m_Corner = {0, 1};
         }},
        {"stained otherwise",
         [](Ground& ground) {
             ground.m_Stain = {1, 0, 0, 0.25f};
         }},
        {"stained as at first, from a fitted copy",
         [](Ground& ground) {
             ground.m_Stain = {1, 1, 1, 0.5f};
         }},
        {"a tile pasted over",
         [](Ground& ground) {
             ground.m_Tile->GetTexture()->Paste(Pictures::FromRows({"BB"}), {0, 0});
         }},
        {"with a hole", [](Ground& ground) { ground.m_HasHole = true; }},
        {"still with a hole", [](Ground&) {}},
        {"whole again", [](Ground& ground) { ground.m_HasHole = false; }},
        {"filling the screen",
         [](Ground& ground) {
             ground.m_Corner = {0, 0};
             ground.m_Size = kScreen;
         }},
        {"moved back",
         [](Ground& ground) {
             ground.m_Corner = {0, 1};
         }},
    };
    for (const auto& [frame, make] : frames) {
        SCOPED_TRACE(frame);
        make(kept);
        make(direct);
        keeping.Draw(kept.Draw(true));
        drawing.Draw(direct.Draw(false));
        drawing.Draw(direct.Draw(false));
        EXPECT_EQ(PixelsOf(keeping), PixelsOf(drawing));
    }
    // The ground now lies at y 1 to 7, so the bottom row of the screen shows only the blue
    // backdrop. The figure at (4, 2) is in row 3 counted from the top.
    EXPECT_EQ(Pictures::ToRows(keeping.ReadPixels())[5], "BBBBBBBB");
    EXPECT_EQ(Pictures::ToRows(keeping.ReadPixels())[3][4], 'R');
}

TEST(KeptPicture, IsTheSameOnlyForTheSameShapesMovedByWholePixels) {
    Ground ground;
    KeptPicture picture;
    // Take answers whether the part equals the one taken before, and takes the new one if not.
    // That is why the very first call gives false.
    const auto take = [&] {
        const DrawList list = ground.Draw(true);
        return picture.Take(list, list.KeptParts()[0]);
    };
    // The corner goes from (1, 1) to (-3, 2) and then to (-2.8, 2). The shift by a fifth of a
    // pixel is still expected to count as the same picture.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved by whole pixels",
         [&] {
             ground.m_Corner = {-3, 2};
         }},
        {"moved by less than a pixel", [&] { ground.m_Corner += Vec2(0.2f, 0); }},
    };
    // Pasting leaves the sprite and its place alone and changes only the texture's pixels, which
    // must count as a change too.
    const std::pair<const char*, std::function<void()>> redraws[] = {
        {"a tile pasted over",
         [&] {
             ground.m_Tile->GetTexture()->Paste(Pictures::FromRows({"R"}), {1, 1});
         }},
        {"another stain", [&] { ground.m_Stain.a = 0.75f; }},
        {"a tile left out", [&] { ground.m_HasHole = true; }},
    };
    EXPECT_FALSE(take());
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        EXPECT_TRUE(take());
    }
    for (const auto& [change, make] : redraws) {
        SCOPED_TRACE(change);
        make();
        EXPECT_FALSE(take());
        // Nothing changed since the call above, so this shows that the altered part was taken and
        // not just refused.
        EXPECT_TRUE(take());
    }
}

TEST(KeptPicture, IsCoveredOnlyByOpaqueShapesWithoutGaps) {
    Ground ground;
    KeptPicture picture;
    // The part has to be taken anew before each question, since IsCovered looks at what the
    // picture holds.
    const auto isCovered = [&] {
        const DrawList list = ground.Draw(true);
        picture.Take(list, list.KeptParts()[0]);
        // The half see-through stain fails this check, so the tiles alone must fill the area:
        // eight of 2 x 2 make 8 x 4. Without one of them 4 of the 32 pixels are open.
        return picture.IsCovered(
            [](const DrawList::Batch&, const DrawList::Quad& quad) { return quad.m_Color.a == 255; });
    };
    EXPECT_TRUE(isCovered());
    ground.m_HasHole = true;
    EXPECT_FALSE(isCovered());
}

// While the kept copy is up to date its tiles' pictures are not wanted: once the device lets go of them they are not
// decoded ahead again for every frame, only once the tiles change.
TEST(KeptPicture, LetsGoOfTheTilesPicturesWhileItsCopyIsUpToDate) {
    const std::vector<std::uint8_t> png = Pictures::FromRows({"GW", "WG"}).ToPng();
    // Atomic because the reader may run on another thread while a picture is decoded ahead.
    // Declared before the texture, as is the png, so that both outlive the reader that refers to
    // them.
    std::atomic<int> reads = 0;
    const auto texture = Texture::FromPngReader(png, [&] {
        ++reads;
        return std::vector(png);
    });
    Ground ground;
    ground.m_Tile = Sprite::Create(texture, {{{}, texture->Size()}, {}, 1});
    ground.m_Stain.a = 1;
    Window keeping({.m_Size = kScreen, .m_OffScreen = true});
    const auto showOnceDecoded = [&] {
        // Show gives false while a picture it needs is not decoded yet, so the frame is offered
        // again once decoding has ended.
        while (!keeping.Show(ground.Draw(true))) {
            while (texture->IsDecodingAhead()) std::this_thread::yield();
        }
    };
    showOnceDecoded();
    // The figure blinks, so that every frame is drawn.
    for (int frame = 0; frame < 1000; ++frame) {
        ground.m_Figure = Pictures::SpriteOf({frame % 2 ? "R" : "B"});
        // No waiting here: each frame must be shown at the first try, though the figure is a new
        // sprite every time.
        ASSERT_TRUE(keeping.Show(ground.Draw(true)));
    }
    EXPECT_EQ(reads, 1);

    // Another row of tiles makes the copy outdated, so the tiles' picture is needed once more and
    // read a second time.
    ground.m_Size.y += 2;
    showOnceDecoded();
    EXPECT_EQ(reads, 2);
    Window drawing({.m_Size = kScreen, .m_OffScreen = true});
    drawing.Draw(ground.Draw(false));
    drawing.Draw(ground.Draw(false));
    EXPECT_EQ(PixelsOf(keeping), PixelsOf(drawing));
}

}  // namespace
}  // namespace ebrin
