/*
 * Checks when an off-screen window draws a frame, skips it because the screen shows it already, or
 * holds it back until its textures are decoded. Show reports whether it put the picture on the
 * screen, while Draw does its work regardless and waits for what it needs. The tests compare that
 * result with the pixels read back and with the number of times a texture's file was read. Where
 * timing matters, a promise keeps the decoding thread waiting inside the reader until the test
 * lets it go on.
 */
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <utility>

#include <gmock/gmock.h>

#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "tests/support/Pictures.h"

namespace ebrin {
namespace {

TEST(Window, DrawsAPictureOnlyWhenTheScreenDoesNotShowItAlready) {
    Window window({.m_Size{3, 1}, .m_OffScreen = true});
    const auto sprite = Pictures::SpriteOf({"R"});
    Rect place{{0, 0}, {1, 1}};
    Color color = Color::White();
    // Builds the list from place and color as they are at the call, so a change made between two
    // calls shows in the second.
    const auto picture = [&] {
        DrawList list;
        list.AddRect(place, {color});
        list.AddSprite(*sprite, {{2, 0}, {3, 1}}, {});
        return list;
    };
    const auto move = [&] { place = {{1, 0}, {2, 1}}; };
    const auto recolour = [&] { color = {0, 0, 1, 1}; };
    // Only the pixels of the texture change here. The list built afterwards has the same quads and
    // colours as before.
    const auto paste = [&] { sprite->GetTexture()->Paste(Pictures::FromRows({"G"}), {0, 0}); };
    // The window ends at the size it had, so comparing sizes alone would not tell that anything
    // happened.
    const auto resize = [&] {
        window.Resize({4, 1});
        window.Resize({3, 1});
    };
    const auto drawOther = [&] { window.Draw(DrawList()); };
    // The changes add up on one window. After each, the first Show has to draw, and the second,
    // with an equal list, must not.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing shown yet", [] {}},     {"a moved quad", move},        {"another colour", recolour},
        {"a texture pasted over", paste}, {"a resize and back", resize}, {"a picture drawn in between", drawOther},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        EXPECT_TRUE(window.Show(picture()));
        EXPECT_FALSE(window.Show(picture()));
    }
    // What all the changes leave: nothing at 0, the quad moved to 1 and blue, and the sprite at 2
    // pasted over with green.
    EXPECT_EQ(Pictures::ToRows(window.ReadPixels()), Pictures::Rows{".BG"});
}

// Only what changed is drawn again over the picture on the screen, unless something has spoilt that picture since.
TEST(Window, DrawsTheWholePictureAfterWhatSpoilsTheOneOnTheScreen) {
    Window window({.m_Size{8, 4}, .m_OffScreen = true});
    Color color{1, 0, 0, 1};
    const auto picture = [&] {
        DrawList list;
        list.AddRect(Screen::Bounds(), {Color::White()});
        // This one pixel is the only thing that differs between the two pictures shown in a round.
        list.AddRect({{0, 0}, {1, 1}}, {color});
        return list;
    };
    const auto resize = [&] {
        window.Resize({9, 4});
        window.Resize({8, 4});
    };
    const auto drawOther = [&] {
        DrawList other;
        // Green over the whole screen: if only the corner were drawn again after this, the other
        // pixels would stay green instead of white.
        other.AddRect(Screen::Bounds(), {{0, 1, 0, 1}});
        window.Draw(other);
    };
    const std::pair<const char*, std::function<void()>> spoilers[] = {
        {"nothing", [] {}}, {"a resize and back", resize}, {"a picture drawn in between", drawOther}};
    for (const auto& [spoiler, spoil] : spoilers) {
        SCOPED_TRACE(spoiler);
        // Back to red for each round, since the round before left it blue and the corner would not
        // change otherwise.
        color = {1, 0, 0, 1};
        window.Show(picture());
        spoil();
        color = {0, 0, 1, 1};
        EXPECT_TRUE(window.Show(picture()));
        // The origin is at the bottom left, so the corner pixel is the first letter of the last
        // row.
        EXPECT_EQ(Pictures::ToRows(window.ReadPixels()),
                  (Pictures::Rows{"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "BWWWWWWW"}));
    }
}

// A frame is not shown until the textures that the device draws first have been decoded, elsewhere, and then shows
// them; the screen keeps what it showed meanwhile. A picture drawn by itself, as for a screenshot, waits for them.
TEST(Window, ShowsAFrameOnceTheTexturesItDrawsFirstAreDecoded) {
    const std::vector<std::uint8_t> png = Pictures::FromRows({"RG"}).ToPng();
    for (const bool isScreenshot : {false, true}) {
        SCOPED_TRACE(isScreenshot ? "drawn by itself" : "shown");
        std::promise<void> decodable;
        // A shared future can be copied into the reader and waited on more than once.
        const std::shared_future<void> gate = decodable.get_future().share();
        const auto texture = Texture::FromPngReader(png, [&png, gate] {
            gate.wait();
            return std::vector(png);
        });
        // The size is already known here although the reader is still held at the gate: it comes
        // from the bytes passed beside it.
        const auto sprite = Sprite::Create(texture, {{{}, texture->Size()}, {}, 1});
        Window window({.m_Size{2, 1}, .m_OffScreen = true});
        DrawList blue;
        blue.AddRect(Screen::Bounds(), {{0, 0, 1, 1}});
        DrawList withSprite;
        withSprite.AddSprite(*sprite, Screen::Bounds(), {});
        ASSERT_TRUE(window.Show(blue));
        // This starts the decoding, which hangs at the gate, so the frame is held back and the
        // blue one stays.
        EXPECT_FALSE(window.Show(withSprite));
        EXPECT_TRUE(texture->IsDecodingAhead());
        EXPECT_EQ(Pictures::ToRows(window.ReadPixels()), Pictures::Rows{"BB"});

        if (isScreenshot) {
            // Draw blocks this thread until the texture is decoded, so another thread has to open
            // the gate. The delay lets Draw begin its wait first.
            std::thread opener([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                decodable.set_value();
            });
            window.Draw(withSprite);
            opener.join();
        } else {
            decodable.set_value();
            while (texture->IsDecodingAhead()) std::this_thread::yield();
            EXPECT_TRUE(window.Show(withSprite));
        }
        EXPECT_EQ(Pictures::ToRows(window.ReadPixels()), Pictures::Rows{"RG"});
    }
}

// A texture that waits a frame for another is copied meanwhile, in each tone that the frame draws it in (itself, and
// black in its shape), from one reading of its file.
TEST(Window, CopiesATextureInEveryToneItIsDrawnInWhileTheFrameWaits) {
    const std::vector<std::uint8_t> red = Pictures::FromRows({"RG"}).ToPng();
    const std::vector<std::uint8_t> blue = Pictures::FromRows({"BW"}).ToPng();
    // Atomic because the reader runs on a decoding thread.
    std::atomic<int> reads = 0;
    std::promise<void> decodable;
    const std::shared_future<void> gate = decodable.get_future().share();
    const auto soon = Texture::FromPngReader(red, [&] {
        ++reads;
        return std::vector(red);
    });
    const auto late = Texture::FromPngReader(blue, [&blue, gate] {
        gate.wait();
        return std::vector(blue);
    });
    const auto spriteOf = [](const auto& texture) { return Sprite::Create(texture, {{{}, texture->Size()}, {}, 1}); };
    const auto soonSprite = spriteOf(soon);
    const auto lateSprite = spriteOf(late);
    Window window({.m_Size{6, 1}, .m_OffScreen = true});
    DrawList list;
    list.AddRect(Screen::Bounds(), {Color::White()});
    list.AddSprite(*soonSprite, {{0, 0}, {2, 1}}, {});
    list.AddSprite(*lateSprite, {{4, 0}, {6, 1}}, {});
    // Black paints the shape of both pixels, which read as dots. Together with the plain copy at 0
    // this makes the two tones of one texture.
    list.AddSprite(*soonSprite, {{2, 0}, {4, 1}}, {Color::Black()});

    EXPECT_FALSE(window.Show(list));
    while (soon->IsDecodingAhead()) std::this_thread::yield();
    // The late texture is still at the gate, so these frames are held back too, while the one
    // decoded already can be copied.
    for (int frame = 0; frame < 2; ++frame) EXPECT_FALSE(window.Show(list));
    decodable.set_value();
    while (late->IsDecodingAhead()) std::this_thread::yield();
    EXPECT_TRUE(window.Show(list));
    EXPECT_EQ(Pictures::ToRows(window.ReadPixels()), Pictures::Rows{"RG..BW"});
    // A second reading for the black tone would make this 2. The late texture's reader does not
    // count.
    EXPECT_EQ(reads, 1);
}

// A picture decoded before any frame asks for it is drawn from that decoding, and let go if no frame draws it.
TEST(Window, DrawsFromPicturesDecodedAheadAndLetsThoseUndrawnGo) {
    const std::vector<std::uint8_t> png = Pictures::FromRows({"RG"}).ToPng();
    std::atomic<int> reads = 0;
    // Both textures share this reader, so the counter holds the sum of their readings.
    const auto read = [&] {
        ++reads;
        return std::vector(png);
    };
    const auto drawn = Texture::FromPngReader(png, read);
    const auto undrawn = Texture::FromPngReader(png, read);
    Window window({.m_Size{2, 1}, .m_OffScreen = true});
    window.DecodeAhead(*drawn);
    window.DecodeAhead(*undrawn);
    while (drawn->IsDecodingAhead() || undrawn->IsDecodingAhead()) std::this_thread::yield();
    DrawList list;
    list.AddTexture(*drawn, {{0, 0}, {2, 1}}, Screen::Bounds(), {});
    // Shown at the first attempt, because no decoding is left to wait for.
    ASSERT_TRUE(window.Show(list));
    EXPECT_EQ(Pictures::ToRows(window.ReadPixels()), Pictures::Rows{"RG"});

    // One that the device has a copy of is not decoded again.
    window.DecodeAhead(*drawn);
    // Enough frames without the undrawn texture for its decoded pixels to be let go.
    for (int frame = 0; frame < 400; ++frame) window.Draw(list);
    EXPECT_EQ(reads, 2);
    // Asking for the pixels has to read the file a third time, which shows that the earlier
    // decoding is no longer held.
    undrawn->Pixels();
    EXPECT_EQ(reads, 3);
}

}  // namespace
}  // namespace ebrin
