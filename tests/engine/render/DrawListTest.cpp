/*
 * Draws small pictures off screen and reads them back as rows of letters, one for each pixel, to
 * check what textures and draw lists put on the screen. Coordinates start at the bottom left while
 * rows are listed from the top, so the last string is the row at y 0. A dot stands for a black or
 * a clear pixel. Other tests give a texture a reader that counts its calls, and draw many frames
 * to see when the window keeps a picture, lets go of it or needs its file again.
 */
#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Wakeup.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestLog.h"

namespace ebrin {
namespace {

using Pictures::Rows;
using Pictures::SpriteOf;

// Uses a new window for each call, so nothing of an earlier picture can show through. Draw rather
// than Show, as it waits for textures instead of holding the frame back.
template <class Fill>
Rows Drawn(Vec2i size, Fill fill) {
    Window window({.m_Size = size, .m_OffScreen = true});
    DrawList list;
    fill(list);
    window.Draw(list);
    return Pictures::ToRows(window.ReadPixels());
}

TEST(Texture, ReadsRawPixelsFromTheBottomRowUp) {
    // Two bytes a pixel, low byte first, with red in the highest four bits: 4F F8 is 0xF84F, so
    // red F, green 8, blue 4 and alpha F. Each digit is doubled to fill a byte, as 8 becomes 0x88.
    // The first pixel lands at y 1, the lower row, since Pixels counts from the top.
    const std::uint8_t bytes[] = {0x4F, 0xF8, 0x57, 0x13};
    const auto texture = Texture::FromRgba4444({1, 2}, bytes);
    EXPECT_EQ(texture->Pixels().At(0, 1), (Pixel{0xFF, 0x88, 0x44, 0xFF}));
    EXPECT_EQ(texture->Pixels().At(0, 0), (Pixel{0x11, 0x33, 0x55, 0x77}));
    // Four pixels need eight bytes, and only four are given.
    EXPECT_THROW(Texture::FromRgba4444({2, 2}, bytes), std::length_error);
    // A picture without width needs no bytes, and still keeps its height.
    EXPECT_EQ(Texture::FromRgba4444({0, 64}, {})->Height(), 64);
}

TEST(Texture, DecodesPngAndSurvivesADamagedOne) {
    const Rows rows{"RG.", "B.W"};
    std::vector<std::uint8_t> png = Pictures::FromRows(rows).ToPng();
    EXPECT_EQ(Pictures::ToRows(Texture::FromPng(png)->Pixels()), rows);
    // Red, green and blue without an alpha channel, which SDL_image loads in a format of three bytes a pixel.
    const std::vector<std::uint8_t> opaque{
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x94, 0x82, 0x83, 0xe3, 0x00, 0x00, 0x00,
        0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xc0, 0x00, 0xc6, 0x00, 0x0e, 0xfb, 0x02,
        0xfe, 0x09, 0x1c, 0x16, 0x34, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    EXPECT_EQ(Pictures::ToRows(Texture::FromPng(opaque)->Pixels()), Rows{"RGB"});

    TestLog::Allow("is damaged");
    // The signature and the header chunk take 33 bytes, so the size survives the cut and the
    // pixels do not. The result is a clear picture of the right size.
    png.resize(40);
    EXPECT_EQ(Pictures::ToRows(Texture::FromPng(png)->Pixels()), (Rows{"...", "..."}));
    // Without a readable size there is nothing to stand in for the picture, so this throws
    // instead.
    EXPECT_THROW(Texture::FromPng({1, 2, 3}), std::runtime_error);
}

// Decoded on a thread of its own or at once, a texture has the same pixels, and a damaged one is logged alike.
TEST(Texture, DecodedAheadHasThePixelsItWouldHaveHadAtOnce) {
    const std::vector<std::uint8_t> png = Pictures::FromRows({"RG.", "B.W"}).ToPng();
    const std::vector<std::uint8_t> cut(png.begin(), png.begin() + 40);
    // A sound file in itself, but 2 by 1, where the start given to the texture says 3 by 2. The
    // texture keeps the size it announced and reads as clear.
    const std::vector<std::uint8_t> other = Pictures::FromRows({"RG"}).ToPng();
    const struct {
        const char* m_Case;
        std::vector<std::uint8_t> m_File;
        Rows m_Pixels;
    } cases[] = {
        {"a sound file", png, {"RG.", "B.W"}},
        {"a damaged file", cut, {"...", "..."}},
        {"a file of another size than its start says", other, {"...", "..."}},
    };
    TestLog::Allow("is damaged");
    for (const auto& [name, file, pixels] : cases) {
        SCOPED_TRACE(name);
        // The log counts on from case to case, so only the difference belongs to this one.
        const int damagedBefore = TestLog::Count("is damaged");
        for (const bool isAhead : {false, true}) {
            // The first argument is the sound file in each case and settles the size. Only what
            // the reader returns differs.
            const auto texture = Texture::FromPngReader(png, [&bytes = file] { return bytes; });
            if (isAhead) texture->DecodeAhead();
            EXPECT_EQ(Pictures::ToRows(texture->Pixels()), pixels);
            // Taking the pixels ends the decoding ahead, so nothing is left pending after it.
            EXPECT_FALSE(texture->IsDecodingAhead());
        }
        // A damaged file is logged once for each of the two ways of decoding, hence 2. The second
        // row tells the sound case from the others.
        EXPECT_EQ(TestLog::Count("is damaged") - damagedBefore, pixels[1] == "B.W" ? 0 : 2);
    }
}

// The frame held for a picture is drawn as soon as the loop is woken.
TEST(Texture, WakesTheFrameLoopOnceThePixelsDecodedAheadCanBeTaken) {
    const std::vector<std::uint8_t> png = Pictures::FromRows({"RG"}).ToPng();
    // Whether the decoding ends before or after the wait begins is a matter of chance, so several
    // runs are made to meet both orders.
    for (int run = 0; run < 20; ++run) {
        // A wait whose time has come already uses up a wakeup left from before, which would
        // otherwise end the wait below too early.
        Wakeup::WaitUntil(std::chrono::steady_clock::now());
        const auto texture = Texture::FromPng(png);
        texture->DecodeAhead();
        // True means woken, not timed out. The ten seconds only keep a lost wakeup from hanging
        // the test.
        ASSERT_TRUE(Wakeup::WaitUntil(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
        // The wakeup must not come before the pixels can be taken, or the loop would find the
        // frame still held back and go to sleep again.
        EXPECT_FALSE(texture->IsDecodingAhead());
    }
}

TEST(DrawList, MirrorsTintsAndClips) {
    const auto sprite = SpriteOf({"RG", "W."});
    const Rect unit{{0, 0}, {2, 2}};
    const Rows picture = Drawn({10, 2}, [&](DrawList& list) {
        list.AddSprite(*sprite, unit, {});
        // Here x runs leftwards from 4, so the copy fills columns 2 to 3 mirrored: "GR" over ".W".
        list.AddSprite(*sprite, unit, {{}, {{-1, 0}, {0, 1}, {4, 0}}});
        // A tint multiplies: under red, R and W come out red and G comes out black.
        list.AddSprite(*sprite, unit, {{1, 0, 0, 1}, {.m_Origin{4, 0}}});
        // With the last flag set, the tint replaces the colours and only the shape is kept.
        // Multiplied by blue, R and G would both have been black.
        list.AddSprite(*sprite, unit, {{0, 0, 1, 1}, {.m_Origin{6, 0}}, true});
        list.PushClip({{0, 1}, {9, 2}});
        // The clip ends at x 9 and begins at y 1, so one pixel of this square of four is left, in
        // the top row at 8.
        list.AddRect({{8, 0}, {10, 2}}, {});
    });
    EXPECT_EQ(picture, (Rows{"RGGRR.BBW.", "W..WR.B..."}));
}

TEST(DrawList, PaintsBlackInThePicturesShapeAlsoOnceItChanges) {
    const auto sprite = SpriteOf({"RG", "W."});
    Window window({.m_Size = {4, 2}, .m_OffScreen = true});
    const auto draw = [&] {
        DrawList list;
        list.AddRect({{0, 0}, {4, 2}}, {});
        // The black copy lies on white, so the clear pixel of the sprite shows as W and the other
        // three as dots.
        list.AddSprite(*sprite, {{0, 0}, {2, 2}}, {Color::Black()});
        list.AddSprite(*sprite, {{0, 0}, {2, 2}}, {.m_Placement{.m_Origin{2, 0}}});
        window.Draw(list);
        return Pictures::ToRows(window.ReadPixels());
    };
    EXPECT_EQ(draw(), (Rows{"..RG", ".WWW"}));
    // Paste counts from the top left: the G in the upper row becomes clear. The black shape has to
    // lose that pixel as well, so white shows there in both copies.
    sprite->GetTexture()->Paste(Pictures::FromRows({"R."}), {0, 0});
    EXPECT_EQ(draw(), (Rows{".WRW", ".WWW"}));
}

TEST(DrawList, ShowsWhatLiesBehindAPictureThatAPasteMadeClear) {
    const auto sprite = SpriteOf({"GB", "BG"});
    Window window({.m_Size = {3, 2}, .m_OffScreen = true});
    const auto draw = [&] {
        DrawList list;
        list.AddRect({{0, 0}, {3, 2}}, {Color{1, 0, 0, 1}});
        list.AddSprite(*sprite, {{0, 0}, {2, 2}}, {});
        // Takes the bottom right pixel of the sprite, G, and puts it in the third column.
        list.AddSpritePart(*sprite, {{1, 0}, {2, 1}}, {{2, 0}, {3, 1}}, {});
        window.Draw(list);
        return Pictures::ToRows(window.ReadPixels());
    };
    EXPECT_EQ(draw(), (Rows{"GBR", "BGG"}));
    // The sprite was opaque until now. The same pixel is drawn twice, in the whole sprite and as
    // the part, and the red ground has to appear in both places.
    sprite->GetTexture()->Paste(Pictures::FromRows({"."}), {1, 1});
    EXPECT_EQ(draw(), (Rows{"GBR", "BRR"}));
}

TEST(DrawList, StretchesAndTintsEachTimeAsThePictureIsNow) {
    const auto sprite = SpriteOf({"WR"});
    Window window({.m_Size = {8, 1}, .m_OffScreen = true});
    const auto draw = [&] {
        DrawList list;
        list.AddSprite(*sprite, {{0, 0}, {4, 1}}, {});
        list.AddSprite(*sprite, {{4, 0}, {6, 1}}, {Color{0, 1, 0, 1}});
        list.AddSprite(*sprite, {{6, 0}, {8, 1}}, {Color{1, 0, 0, 1}});
        window.Draw(list);
        return Pictures::ToRows(window.ReadPixels());
    };
    // Stretched to double width, "WR" gives "WWRR". Green leaves W as G and turns R black, and red
    // makes both red.
    EXPECT_EQ(draw(), Rows{"WWRRG.RR"});
    // Drawn again unchanged, so that anything kept from the first time is used before the paste
    // below.
    EXPECT_EQ(draw(), Rows{"WWRRG.RR"});
    sprite->GetTexture()->Paste(Pictures::FromRows({"B"}), {0, 0});
    // B is now on the left: under green both pixels are black, and under red only R is left.
    EXPECT_EQ(draw(), Rows{"BBRR...R"});
}

// Has to be more frames than the window keeps an undrawn picture. It also shows that a picture in
// constant use is not dropped with age.
constexpr int kManyFrames = 1000;

TEST(DrawList, ReadsAPictureFromItsFileAgainOnlyOnceItWentUndrawnForAWhile) {
    std::vector<std::uint8_t> png = Pictures::FromRows({"RG"}).ToPng();
    int reads = 0;
    const auto texture = Texture::FromPngReader(png, [&] {
        ++reads;
        return png;
    });
    const auto sprite = Sprite::Create(texture, {{{}, texture->Size()}, {}, 1});
    Window window({.m_Size = {2, 1}, .m_OffScreen = true});
    const auto draw = [&](bool withSprite) {
        DrawList list;
        list.AddRect({{0, 0}, {2, 1}}, {Color{0, 0, 1, 1}});
        if (withSprite) list.AddSprite(*sprite, {{0, 0}, {2, 1}}, {});
        window.Draw(list);
        return Pictures::ToRows(window.ReadPixels());
    };
    for (int frame = 0; frame < kManyFrames; ++frame) draw(true);
    EXPECT_EQ(reads, 1);
    // The ground stays blue while the sprite is left out, so these frames draw something without
    // using the texture.
    for (int frame = 0; frame < kManyFrames; ++frame) EXPECT_EQ(draw(false), Rows{"BB"});
    // The picture has been let go by now, and is complete again after a second reading.
    EXPECT_EQ(draw(true), Rows{"RG"});
    EXPECT_EQ(reads, 2);
}

/// A picture read from its file only when its pixels are wanted, counting the reads.
struct ReadPicture {
    explicit ReadPicture(const Rows& rows) : m_Png(Pictures::FromRows(rows).ToPng()) {}

    // The reader holds a pointer to this object, so the object must outlive the texture and must
    // not be moved while it is in use.
    AssetRef<Texture> Make() {
        return Texture::FromPngReader(m_Png, [this] {
            ++m_Reads;
            // A PNG ends with a chunk of 12 bytes, so cutting 20 also reaches into the one before
            // it, while the header stays whole. The flag is looked at on each reading, so it can
            // be set after the texture is made.
            return m_IsDamaged ? std::vector<std::uint8_t>(m_Png.begin(), m_Png.end() - 20) : m_Png;
        });
    }

    std::vector<std::uint8_t> m_Png;
    int m_Reads = 0;
    bool m_IsDamaged = false;
};

/// Draws a part of a texture over blue, stretched or not, on a screen 4 pixels wide.
struct Backdrop {
    // The sprite is one pixel high and gets the given width. Beyond that the blue ground shows:
    // "RG" at width 2 gives "RGBB".
    Rows Draw(const AssetRef<Sprite>& sprite, float width) {
        DrawList list;
        list.AddRect({{0, 0}, {4, 1}}, {Color{0, 0, 1, 1}});
        list.AddSprite(*sprite, {{0, 0}, {width, 1}}, {});
        m_Window.Draw(list);
        return Pictures::ToRows(m_Window.ReadPixels());
    }

    // Kept from one call to the next, because what the window holds on to between frames is the
    // thing under test.
    Window m_Window{{.m_Size = {4, 1}, .m_OffScreen = true}};
};

// A backdrop stretched over the screen is drawn from a copy of that size, which is all it needs until another size is
// asked for: then its file is read again, and a file damaged since reads as clear, as it would have the first time.
TEST(DrawList, ReadsAPictureDrawnAtOneSizeOnlyAgainForAnotherSize) {
    ReadPicture file({"RG"});
    const auto texture = file.Make();
    const auto sprite = Sprite::Create(texture, {{{}, texture->Size()}, {}, 1});
    Backdrop screen;

    for (int frame = 0; frame < kManyFrames; ++frame) ASSERT_EQ(screen.Draw(sprite, 4), Rows{"RRGG"});
    EXPECT_EQ(file.m_Reads, 1);
    // The copy made for width 4 cannot serve width 2, so the file is read a second time.
    EXPECT_EQ(screen.Draw(sprite, 2), (Rows{"RGBB"}));
    EXPECT_EQ(file.m_Reads, 2);

    // The copy for width 4 still serves, without a reading, and the one for width 2 goes unused
    // for long enough to be dropped.
    for (int frame = 0; frame < kManyFrames; ++frame) ASSERT_EQ(screen.Draw(sprite, 4), Rows{"RRGG"});
    EXPECT_EQ(file.m_Reads, 2);
    file.m_IsDamaged = true;
    TestLog::Allow("is damaged");
    // Width 2 needs a reading again and now gets the cut file. The clear picture lets the blue
    // ground through in all four columns.
    EXPECT_EQ(screen.Draw(sprite, 2), (Rows{"BBBB"}));
    EXPECT_EQ(file.m_Reads, 3);
    EXPECT_EQ(TestLog::Count("is damaged"), 1);
}

// Any other sprite of a page may be drawn next, as a puff of dust is when the player starts walking.
TEST(DrawList, KeepsAPageDrawnFromOneOfItsSprites) {
    ReadPicture file({"RGWB"});
    const auto texture = file.Make();
    // One pixel of the page, stretched to the full width. In the test before, a texture drawn at
    // one size was kept only as a copy of that size.
    const auto red = Sprite::Create(texture, {{{}, {1, 1}}, {}, 1});
    const auto whole = Sprite::Create(texture, {{{}, texture->Size()}, {}, 1});
    Backdrop screen;

    for (int frame = 0; frame < kManyFrames; ++frame) ASSERT_EQ(screen.Draw(red, 4), Rows{"RRRR"});
    // The other three pixels are there without a second reading, so the page was kept whole
    // although one pixel of it was in use.
    EXPECT_EQ(screen.Draw(whole, 4), (Rows{"RGWB"}));
    EXPECT_EQ(file.m_Reads, 1);
}

// What is decoded ahead for a frame that is then never shown is let go as a copy would be, not kept for good.
TEST(DrawList, LetsGoOfAPictureDecodedAheadThatGoesUndrawnForAWhile) {
    std::vector<std::uint8_t> png = Pictures::FromRows({"RG"}).ToPng();
    // Read and written on different threads: the reader runs on the decoding one.
    std::atomic<int> reads = 0;
    // Each reading waits until the frame that asked for it has been held back, as it would on a slow disk.
    std::atomic<bool> readable = false;
    const auto texture = Texture::FromPngReader(png, [&] {
        while (!readable) std::this_thread::yield();
        ++reads;
        return png;
    });
    const auto sprite = Sprite::Create(texture, {{{}, texture->Size()}, {}, 1});
    Window window({.m_Size = {2, 1}, .m_OffScreen = true});
    const auto show = [&](bool withSprite, Color ground) {
        DrawList list;
        list.AddRect({{0, 0}, {2, 1}}, {ground});
        if (withSprite) list.AddSprite(*sprite, {{0, 0}, {2, 1}}, {});
        return window.Show(list);
    };
    const auto decodeHeldBack = [&] {
        // Closed before the frame is asked for, so that Show cannot find the texture ready by
        // chance and has to hold the frame back.
        readable = false;
        EXPECT_FALSE(show(true, Color::Black()));
        readable = true;
        while (texture->IsDecodingAhead()) std::this_thread::yield();
    };

    decodeHeldBack();
    // The ground changes with each frame because Show does not draw a picture that is already on
    // the screen.
    for (int frame = 0; frame < kManyFrames; ++frame) show(false, frame % 2 ? Color::White() : Color::Black());
    // Expects to be held back once more, which could not happen if the first decoding were still
    // there.
    decodeHeldBack();
    EXPECT_TRUE(show(true, Color::Black()));
    // One reading for each time the frame was held back. Showing it afterwards uses the second.
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(Pictures::ToRows(window.ReadPixels()), Rows{"RG"});
}

TEST(DrawList, ReadsAPictureFromItsFileAgainOnceTheDeviceLetGoOfIt) {
    const std::vector<std::uint8_t> png = Pictures::FromRows({"RG"}).ToPng();
    std::map<std::string, int> reads;
    const auto fromFile = [&](const std::string& name) {
        // The name is captured by value, since the reader may run long after the parameter it came
        // from is gone.
        const auto texture = Texture::FromPngReader(png, [&reads, &png, name] {
            ++reads[name];
            return std::vector(png);
        });
        return Sprite::Create(texture, {{{}, texture->Size()}, {}, 1});
    };
    const auto shown = fromFile("shown");
    const auto gone = fromFile("gone");
    Window window({.m_Size = {4, 1}, .m_OffScreen = true});
    const auto listOf = [&](bool withGone) {
        DrawList list;
        list.AddSprite(*shown, {{0, 0}, {2, 1}}, {});
        if (withGone) list.AddSprite(*gone, {{2, 0}, {4, 1}}, {});
        return list;
    };
    window.Draw(listOf(true));
    const auto before = Pictures::ToRows(window.ReadPixels());

    // Lets go of textures that the given list does not draw, which here is the one named gone,
    // without waiting for it to go undrawn for many frames.
    window.ForgetTexturesBut(listOf(false));
    window.Draw(listOf(false));
    // Drawing the kept one again took no reading.
    EXPECT_EQ(reads, (std::map<std::string, int>{{"gone", 1}, {"shown", 1}}));
    window.Draw(listOf(true));
    EXPECT_EQ(Pictures::ToRows(window.ReadPixels()), before);
    // Only the forgotten one was read a second time, and the picture is the same as before.
    EXPECT_EQ(reads, (std::map<std::string, int>{{"gone", 2}, {"shown", 1}}));
}

TEST(DrawList, StartsEachPictureAfreshUnlessItBeginsByCoveringTheScreen) {
    Window window({.m_Size = {2, 1}, .m_OffScreen = true});
    const auto draw = [&](Color color, float width) {
        DrawList list;
        list.AddRect({{0, 0}, {width, 1}}, {color});
        window.Draw(list);
        return Pictures::ToRows(window.ReadPixels());
    };
    EXPECT_EQ(draw(Color::White(), 2), Rows{"WW"});
    // Covers the screen, but is almost clear: over the white from before it would read as light.
    // The dots show that it was drawn on a fresh black screen.
    EXPECT_EQ(draw(Color{1, 0, 0, 0.05f}, 2), Rows{".."});
    draw(Color::White(), 2);
    // Covers one pixel of two. The other must not keep the white of the picture before.
    EXPECT_EQ(draw(Color{1, 0, 0, 1}, 1), Rows{"R."});
    EXPECT_EQ(draw(Color{0, 0, 1, 1}, 2), Rows{"BB"});
}

TEST(DrawList, KeepsBordersWhenSlicingAndCutsTheLastTile) {
    const auto frame = SpriteOf({"RGR", "GWG", "RGR"}, {1, 1, 1, 1});
    const auto tile = SpriteOf({"RG", "BW"});
    const Rows picture = Drawn({8, 4}, [&](DrawList& list) {
        // The borders stay one pixel wide and only the middle grows, from 1 by 1 to 3 by 2.
        list.AddSliced(*frame, {{0, 0}, {5, 4}}, 1, {});
        // Tiles are laid from the bottom left. In an area of 3 by 3 the second column of tiles
        // keeps only its left half, and the upper row of tiles only its lower half, "BW".
        list.AddTiled(*tile, {{5, 0}, {8, 3}}, 1, {});
    });
    EXPECT_EQ(picture, (Rows{"RGGGR...", "GWWWGBWB", "GWWWGRGR", "RGGGRBWB"}));
}

TEST(DrawList, TurnsAPictureEitherWay) {
    const auto sprite = SpriteOf({"RRGG", "RRGG", "BBWW", "BBWW"});
    // Top left, top right, bottom left and bottom right.
    const auto corners = [&](Vec2 right) {
        const Rows picture = Drawn({6, 6}, [&](DrawList& list) {
            // The sprite is laid around its own centre, which is put at 3, 3, so a turn leaves it
            // on the same 16 pixels. The up vector is the right vector turned a quarter
            // anticlockwise.
            list.AddSprite(*sprite, {{-2, -2}, {2, 2}}, {Color::White(), {right, {-right.y, right.x}, {3, 3}}});
        });
        // The sprite covers indexes 1 to 4 both ways, so these are its outermost pixels.
        return std::string{picture[1][1], picture[1][4], picture[4][1], picture[4][4]};
    };
    // Right now points up, a quarter turn anticlockwise: G from the top right goes to the top
    // left, and R from there to the bottom left.
    EXPECT_EQ(corners({0, 1}), "GWRB");
    EXPECT_EQ(corners({0, -1}), "BRWG");
}

TEST(DrawList, PutsATrimmedFrameBackInPlaceWithoutItsNeighbours) {
    // The region holds only "RG", out of a frame of 4 by 2 in which it sits at 1, 1. The blue
    // around it on the page belongs to neighbours and must not show.
    const Sprite sprite(SpriteOf({"BBBB", "BRGB", "BBBB"})->GetTexture(),
                        {.m_Region{{1, 1}, {3, 2}}, .m_FrameSize{4, 2}, .m_TrimOffset{1, 1}});
    // Cut in coordinates of the frame, not of the region: columns 2 and 3 hold G and an empty
    // pixel, so the piece draws as "G.".
    const auto rightHalf = sprite.SubSprite({{2, 0}, {4, 2}}, {}, 1);
    const Rows picture = Drawn({6, 2}, [&](DrawList& list) {
        list.AddSprite(sprite, {{0, 0}, {4, 2}}, {});
        list.AddSprite(*rightHalf, {{4, 0}, {6, 2}}, {});
    });
    EXPECT_EQ(picture, (Rows{".RG.G.", "......"}));
}

TEST(DrawList, FillsRadiallyEitherWay) {
    const auto slice = [](float sweep) {
        // A null picture fills with plain colour, and a sweep is a share of the full circle.
        return Drawn({4, 4}, [&](DrawList& list) { list.AddRadial(nullptr, {{0, 0}, {4, 4}}, 0, sweep, {}); });
    };
    // Starts at the top and runs clockwise, so a quarter fills the upper right.
    EXPECT_EQ(slice(0.25f), (Rows{"..WW", "..WW", "....", "...."}));
    // A negative sweep runs the other way from the same start, so three quarters leave out just
    // that upper right part.
    EXPECT_EQ(slice(-0.75f), (Rows{"WW..", "WW..", "WWWW", "WWWW"}));
}

TEST(DrawList, SurvivesNumbersOutOfRange) {
    const auto sprite = SpriteOf({"R"});
    const Rows picture = Drawn({2, 1}, [&](DrawList& list) {
        // An area far larger than the screen, a scale of zero and an alpha above 1 together still
        // have to give a full red screen, and without laying tiles one by one across the whole
        // area.
        list.AddTiled(*sprite, {Vec2(-1e9f), Vec2(1e9f)}, 0, {{1, 1, 1, 7}});
        for (const float bad : {NAN, INFINITY, 1e30f}) {
            // Drawn after the tiles and white by default, so a rectangle that landed on the screen
            // in spite of its origin would turn red into W.
            list.AddRect({{0, 0}, {2, 1}}, {{}, {.m_Origin{bad, 0}}});
            list.AddLine({0, 0}, {bad, bad}, 1, {});
            list.AddRadial(nullptr, {{0, 0}, {bad, 1}}, bad, 0.5f, {});
        }
    });
    EXPECT_EQ(picture, Rows{"RR"});
}

}  // namespace
}  // namespace ebrin
