/*
 * Checks how layers of compressed frames become one strip of 16-bit pixels per animation and half,
 * how palettes swap colors, and how the worker queue returns its results. The helpers build tiny
 * textures with a handful of pixels, so that each expected index can be worked out by hand.
 * SpritesManager is shared by the whole process, so a test has to collect its own results with
 * Update before it ends.
 */
#include <gmock/gmock.h>

#include "appearance/compositor/SpritesManager.h"
#include "appearance/compositor/TextureHelpers.h"
#include "foundation/look/CompressedPlayerTexture.h"
#include "foundation/look/CompressedSwapColors.h"
#include "tests/support/Eventually.h"

namespace ebrin {
namespace {

using testing::ElementsAre;

constexpr Pixel kEmber{0xFF, 0x80, 0x40, 0xFF};
constexpr Pixel kDusk{0x12, 0x34, 0x56, 0xFF};
constexpr Pixel kMoss{0x00, 0xC0, 0x00, 0xFF};
// One step short of full alpha, which is enough for the compositor to leave the pixel out.
constexpr Pixel kAlmostOpaque{0xFF, 0xFF, 0xFF, 0xFE};

/// Empty on the upper pivot, but for one quad.
AssetRef<CompressedPlayerTexture> TextureWith(int line, int frame, CompressedPlayerTextureQuad quad) {
    auto texture = std::make_shared<CompressedPlayerTexture>();
    texture->m_Quads.fill({48, 58, 48, 58});
    texture->m_Quads[line * kFramesPerClip + frame] = std::move(quad);
    return texture;
}

AssetRef<LayerNumber> NumberOf(LayerAnimationForDirection halves, std::vector<AnimationLayers> orders = {}) {
    auto number = std::make_shared<LayerNumber>();
    number->m_LayerAnimationForDirection = halves;
    number->m_AnimationLayers = std::move(orders);
    return number;
}

/// What is not clear, by pixel index.
std::map<std::size_t, int> DrawnPixels(const TextureBytes& strip) {
    std::map<std::size_t, int> drawn;
    for (std::size_t i = 0; i < strip.m_Texture.size() / 2; ++i) {
        // Each pixel is two bytes, the low one first: 0x4F and 0xF8 make 0xF84F. Zero counts as
        // clear and is not listed.
        if (const int value = strip.m_Texture[2 * i] | strip.m_Texture[2 * i + 1] << 8) drawn[i] = value;
    }
    return drawn;
}

Vec2i FrameSizeOf(const TextureBytes& strip) {
    return {strip.m_SizeXFrame, strip.m_SizeYFrame};
}

TEST(CompositorTest, DrawsOpaquePixelsAroundThePivotInTheOrderOfTheAnimation) {
    auto palette = std::make_shared<CompressedSwapColors>();
    // Block 0 holds the colors to look for and the later blocks their variants, so variant 1 turns
    // kMoss into kDusk.
    palette->m_Blocks = {{{kMoss}}, {{kDusk}}};
    // Frame 1 of Walk. The first covers columns 47-49 of rows 58-59, its last row short; the second 48-50 of row 58.
    const TextureLayers layers{{{}, TextureWith(2, 1, {47, 58, 49, 59, {kEmber, kEmber, kAlmostOpaque, kMoss}})},
                               {{palette, 1}, TextureWith(2, 1, {48, 58, 50, 58, {kMoss, kMoss, kAlmostOpaque}})},
                               {}};
    // For Walk facing down, the first layer's 5 beats the second's 0, so it is drawn on top
    // although it comes earlier. The third layer has no texture and must be passed over.
    const LayerNumbers numbers{NumberOf({}, {{AnimationType::Walk, {.m_LayerDown = 5}}}), NumberOf({}), NumberOf({})};

    // w = 2 * (50 + 1 - 48) and h = 2 * (59 + 1 - 58). Column 47 is at 6 + 2, and row 58 is row 1, which begins at 48.
    const TextureBytes down = SpritesManager::MergeSprite(Direction::Down, layers, numbers)->m_Textures[2];
    EXPECT_EQ(FrameSizeOf(down), Vec2i(6, 4));
    EXPECT_EQ(down.m_Texture.size(), 6 * 4 * 8 * 2);
    // At 57 both layers have a pixel and the first one wins. At 58 the first is only almost
    // opaque, so the swapped kDusk shows. 104 is row 2, which begins at 96, plus 8.
    EXPECT_EQ(DrawnPixels(down), (std::map<std::size_t, int>{{56, 0xF84F}, {57, 0xF84F}, {58, 0x135F}, {104, 0x0C0F}}));

    // Facing left their numbers are equal, so the later one is on top.
    const TextureBytes left = SpritesManager::MergeSprite(Direction::Left, layers, numbers)->m_Textures[2];
    EXPECT_EQ(DrawnPixels(left), (std::map<std::size_t, int>{{56, 0xF84F}, {57, 0x135F}, {58, 0x135F}, {104, 0x0C0F}}));
}

TEST(CompositorTest, ALayerChoosesItsHalfByFacingAndAnEmptyHalfKeepsTheStartBounds) {
    constexpr int kAttackBow = 8;
    const TextureLayers layers{{{}, TextureWith(kAttackBow, 0, {48, 42, 48, 42, {kEmber}})}};
    const LayerNumbers numbers{NumberOf({.m_LayerDown = 0, .m_LayerLeft = 2, .m_LayerUp = 1})};
    const auto drawnStrips = [&](Direction facing) {
        std::vector<int> drawn;
        const auto result = SpritesManager::MergeSprite(facing, layers, numbers);
        for (int i = 0; i < std::ssize(result->m_Textures); ++i) {
            if (!DrawnPixels(result->m_Textures[i]).empty()) drawn.push_back(i);
        }
        return drawn;
    };
    EXPECT_THAT(drawnStrips(Direction::Down), ElementsAre(kAttackBow));
    EXPECT_THAT(drawnStrips(Direction::Up), ElementsAre(19));
    EXPECT_THAT(drawnStrips(Direction::Left), ElementsAre());

    const auto empty = SpritesManager::MergeSprite(Direction::Left, layers, numbers);
    EXPECT_EQ(FrameSizeOf(empty->m_Textures[0]), Vec2i(162, 182));
    EXPECT_EQ(FrameSizeOf(empty->m_Textures[21]), Vec2i(162, 174));
}

TEST(CompositorTest, APaletteReplacesTheFirstExactMatchAmongItsFirstColors) {
    CompressedSwapColors palette;
    palette.m_Blocks = {{std::vector(37, kEmber)}, {std::vector(37, kMoss)}, {{kDusk}}};
    palette.m_Blocks[0].m_Pixels[4] = palette.m_Blocks[0].m_Pixels[9] = kDusk;
    // Index 36 lies just past the 36 colors that are searched, so this one is never matched.
    palette.m_Blocks[0].m_Pixels[36] = kAlmostOpaque;
    // kDusk stands at 4 and at 9 in the first block. Only index 4 leads to kEmber, so the result
    // shows that the first match counts.
    palette.m_Blocks[1].m_Pixels[4] = kEmber;
    // GetColorSwap changes its argument in place; the comma then returns the changed copy.
    const auto swapped = [&](Pixel color, int variant) { return palette.GetColorSwap(color, variant), color; };

    EXPECT_EQ(swapped(kDusk, 1), kEmber);
    EXPECT_EQ(swapped(kAlmostOpaque, 1), kAlmostOpaque);
    EXPECT_EQ(swapped(kDusk, 2), kDusk) << "the variant is too short";
    EXPECT_EQ(swapped(kEmber, 3), kEmber) << "there is no such variant";
}

TEST(CompositorTest, CallbacksRunOnUpdateFacingByFacingAndBadJobsGiveNull) {
    SpritesManager& compositor = SpritesManager::Instance();
    const TextureLayers layers{{{}, TextureWith(0, 0, {48, 58, 48, 58, {kEmber}})}};
    const LayerNumbers numbers{NumberOf({})};
    std::vector<std::string> calls;
    const auto queue = [&](std::string name, Direction facing, LayerNumbers jobNumbers, TextureLayers jobLayers) {
        compositor.AddQueryToQueue(
            0, facing, std::move(jobNumbers), std::move(jobLayers),
            [&calls, name](const auto& result) { calls.push_back(result ? name : "no " + name); });
    };

    // Queued before any worker runs, so it has to wait for Launch. The second Launch must do no
    // harm.
    queue("early", Direction::Up, numbers, layers);
    compositor.Launch();
    compositor.Launch();
    queue("layers", Direction::Left, numbers, {});
    queue("numbers", Direction::Left, {}, layers);
    queue("number", Direction::Left, {nullptr}, layers);
    // Jobs queued before the stop must survive it and be finished by the workers of the next
    // Launch.
    compositor.AbortThreads();
    compositor.Launch();
    queue("down", Direction::Down, numbers, layers);
    // A job without a callback still counts as finished, and Update must get past it.
    compositor.AddQueryToQueue(0, Direction::Right, numbers, layers, {});

    // All six jobs are finished, yet no callback has run, as they run only inside Update and on
    // its caller's thread.
    ASSERT_TRUE(Eventually([&] { return compositor.FinishedCount() == 6; }));
    EXPECT_TRUE(calls.empty());
    compositor.Update();
    // Results come out by facing, down first and up last, and within one facing in the order of
    // queueing. That is why "early" is last.
    EXPECT_THAT(calls, ElementsAre("down", "no layers", "no numbers", "no number", "early"));
}

TEST(CompositorTest, WorkersShareLayersWhileTheMainThreadQueuesAndDrains) {
    constexpr int kRounds = 25;
    auto palette = std::make_shared<CompressedSwapColors>();
    palette->m_Blocks = {{{kEmber}}, {{kDusk}}};
    const auto texture = TextureWith(0, 0, {48, 58, 48, 58, {kEmber}});
    const LayerNumbers numbers{NumberOf({}, {{AnimationType::Stop, {1, 2, 3, 4}}}), NumberOf({1, 1, 1, 1})};

    SpritesManager& compositor = SpritesManager::Instance();
    compositor.Launch();
    int done = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (const Direction facing : kFacings) {
            compositor.AddQueryToQueue(
                round, facing, numbers, {{{palette, 1}, texture}, {{}, texture}}, [&](const auto& result) {
                    // The second layer uses the other half, so strip 0 shows only the swapped
                    // kDusk. Its frame is 2 by 2 with the pivot's column at 1 in row 0, hence
                    // index 1.
                    EXPECT_THAT(DrawnPixels(result->m_Textures[0]), ElementsAre(testing::Pair(1, 0x135F)));
                    ++done;
                });
        }
        compositor.Update();
    }
    // Keeps draining while it waits, because `done` grows only inside Update.
    EXPECT_TRUE(Eventually([&] { return compositor.Update(), done == kRounds * std::ssize(kFacings); }));
}

TEST(TextureHelpersTest, PackChannelsWithoutRoundingAndIgnoreStrayBytes) {
    const std::vector<std::uint8_t> bytes{0xFF, 0x80, 0x40, 0xFF, 0x12, 0x34, 0x56, 0xFF, 0x0F};
    // Each channel keeps its upper four bits, so 0x12 becomes 1 and 0x56 becomes 5. The ninth byte
    // does not make a whole pixel and is dropped.
    EXPECT_THAT(Utils::ConvertByteArraytoRGBA4444Array(bytes), ElementsAre(0xF84F, 0x135F));
    // 0x0F would round up to 1, but cutting it off gives 0.
    EXPECT_THAT(Utils::ConvertRGAB888ArraytoRGBA4444Array(std::vector{0x12345678u, 0x0F0F0F0Fu}),
                ElementsAre(0x1357, 0));
    EXPECT_THAT(Utils::ByteArrayToColor32Array(bytes), ElementsAre(kEmber, kDusk));
    EXPECT_THAT(Utils::Color32ArrayToByteArray(std::vector{kEmber}).value(), ElementsAre(0xFF, 0x80, 0x40, 0xFF));
    EXPECT_FALSE(Utils::UInt16ArrayToByteArray({}));
}

}  // namespace
}  // namespace ebrin
