#include <gmock/gmock.h>

#include "engine/render/Screen.h"
#include "engine/render/backend/FittedCopies.h"

namespace ebrin {
namespace {

constexpr Vec2i kScreen{24, 16};
constexpr std::uint8_t kOpaque = SDL_ALPHA_OPAQUE;

/// A 9 x 7 picture stretched to 26 x 20, of which `part` shows.
FittedCopies::Key Stretched(SDL_Rect part) {
    return {.m_Pieces = {{{{0, 0, 9, 7}, {0, 0, 26, 20}}}},
            .m_Size = {26, 20},
            .m_Tint = {255, 255, 255, 255},
            .m_Part = part};
}

struct Renderer {
    Renderer()
        : m_Surface(SDL_CreateRGBSurfaceWithFormat(0, kScreen.x, kScreen.y, 32, SDL_PIXELFORMAT_ARGB8888)),
          m_Renderer(SDL_CreateSoftwareRenderer(m_Surface.get())),
          m_Source(SDL_CreateTexture(m_Renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 9, 7)) {}

    FittedCopies::Fitted Get(FittedCopies& copies, const FittedCopies::Key& key) {
        return copies.Get(*m_Renderer, key, *m_Source, kOpaque, m_Opacity);
    }

    SdlPointer<SDL_Surface> m_Surface;
    SdlPointer<SDL_Renderer> m_Renderer;
    SdlPointer<SDL_Texture> m_Source;
    OpacityMask m_Opacity;
};

// As the minimap's chart moves under the screen's edge, each place would otherwise be a copy of its own.
TEST(FittedCopies, DrawsEveryPlaceOfAPictureMovingPastTheScreensEdgeFromOneCopy) {
    Screen::SetSize(kScreen);
    Renderer renderer;
    FittedCopies copies;
    const FittedCopies::Key first = Stretched({8, 6, 13, 10});
    const FittedCopies::Key moved = Stretched({7, 6, 13, 10});
    const FittedCopies::Key furthest = Stretched({2, 3, 13, 10});
    for (const FittedCopies::Key& key : {first, moved}) {
        EXPECT_EQ(renderer.Get(copies, key).m_Texture, nullptr) << "made the first time it is asked for";
        ASSERT_NE(renderer.Get(copies, key).m_Texture, nullptr);
    }

    const FittedCopies::Fitted whole = copies.Find(furthest, kOpaque);
    ASSERT_NE(whole.m_Texture, nullptr);
    EXPECT_EQ(whole.m_Texture, copies.Find(moved, kOpaque).m_Texture);
    EXPECT_TRUE(SDL_RectEquals(&whole.m_Area, &furthest.m_Part));
    EXPECT_TRUE(copies.IsMade(furthest));
    int width = 0;
    int height = 0;
    SDL_QueryTexture(whole.m_Texture, nullptr, nullptr, &width, &height);
    EXPECT_EQ(Vec2i(width, height), Vec2i(26, 20));

    // The first place's own copy goes once it is no longer drawn, and the whole is then the only copy.
    EXPECT_EQ(copies.Only(), nullptr);
    for (int frame = 0; frame < 100; ++frame) {
        copies.Find(furthest, kOpaque);
        copies.DropUnused();
    }
    ASSERT_NE(copies.Only(), nullptr);
    EXPECT_EQ(copies.Only()->m_Size, Vec2i(26, 20));
    EXPECT_EQ(copies.Find(first, kOpaque).m_Texture, whole.m_Texture);
}

// A picture that a clip cuts within the screen is stretched over what the clip leaves, so no part is cut from another.
TEST(FittedCopies, MakesEachPartOfAPictureThatAClipCutsOfItsOwn) {
    Screen::SetSize(kScreen);
    Renderer renderer;
    FittedCopies copies;
    FittedCopies::Key one = Stretched({8, 6, 13, 10});
    FittedCopies::Key other = Stretched({7, 6, 13, 10});
    one.m_IsCut = other.m_IsCut = true;
    for (const FittedCopies::Key& key : {one, other}) {
        renderer.Get(copies, key);
        ASSERT_NE(renderer.Get(copies, key).m_Texture, nullptr);
    }
    EXPECT_NE(copies.Find(one, kOpaque).m_Texture, copies.Find(other, kOpaque).m_Texture);
    EXPECT_EQ(copies.Find(Stretched({2, 3, 13, 10}), kOpaque).m_Texture, nullptr);
}

}  // namespace
}  // namespace ebrin
