/*
 * Packs small rigs from inline text into scratch content, serves and downloads them as a bundle,
 * and compares the sprites that come back pixel by pixel, as rows of colour letters. One signpost
 * source feeds both tests through an include: the first checks its finished frames, the second the
 * wording of an error.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "foundation/content/LoaderScriptable.h"
#include "tests/support/Pictures.h"
#include "tests/support/ScratchContent.h"

namespace ebrin {
namespace {

using testing::ElementsAre;

constexpr char kRigPalette[] = "ink #000000\nred #ff0000\nblue #0000ff";

/// A post with an arm of two pixels behind it.
constexpr char kSignpost[] = R"(<rig viewBox="-2 -2 4 2" outline="0" indexed="true">
  <colors paint="red"/>
  <view name="Right">
    <bone name="post" z="2"><bone name="arm" at="0 -1.5" z="1" layer="Arm" length="1"/></bone>
  </view>
  <view name="Left" mirror="Right"/>
  <part name="post"><rect y="-2" width="1" height="2" fill="$red"/></part>
  <part name="arm"><rect x="-0.5" width="1" height="1" fill="$paint"/></part>
  <clip name="Point" frames="2"><move bones="arm" aim="2,0" look="- gone"/></clip>
</rig>)";

// Cuts the sprite's own frame out of its texture. The 0.5 samples the middle of each pixel, and
// pixels outside the cut region keep the bitmap's initial value. Sprite space counts y upwards and
// bitmaps downwards, so both sides are flipped: in a frame two pixels high, y = 0 fills row 1.
Pictures::Rows FrameOf(const AssetRef<Asset>& asset) {
    const auto& sprite = dynamic_cast<const Sprite&>(*asset);
    const Bitmap& texture = sprite.GetTexture()->Pixels();
    Bitmap frame(sprite.PixelSize());
    for (int y = 0; y < frame.Size().y; ++y) {
        for (int x = 0; x < frame.Size().x; ++x) {
            const Vec2 place = sprite.PixelRect().m_Min + Vec2(x, y) + 0.5f;
            if (!sprite.Cut().m_Region.Contains(place)) continue;
            frame.At(x, frame.Size().y - 1 - y) =
                texture.At(TruncateToInt(place.x), texture.Size().y - 1 - TruncateToInt(place.y));
        }
    }
    return Pictures::ToRows(frame);
}

TEST(RigTest, PosesRecoloursMirrorsAndMasks) {
    ScratchContent content;
    // The colours after the include win over those inside it, so the whole rig's arm is blue while
    // the arm rig keeps the red.
    content.Pack({{"palette.txt", kRigPalette},
                  {"art/_post.xml", kSignpost},
                  {"art/whole.rig", R"(<rig><include file="art/_post.xml"/><colors paint="blue"/></rig>)"},
                  {"art/arm.rig", R"(<rig layer="Arm"><include file="art/_post.xml"/></rig>)"}});
    content.Serve();
    LoaderScriptable::DownloadAssetBundleSync("shared/art", {});
    AssetSource& assets = Content::Assets();

    EXPECT_THAT(FrameOf(assets.FindAsset("art/whole/PointRight_0")), ElementsAre("..RB", "..R."));
    EXPECT_THAT(FrameOf(assets.FindAsset("art/whole/PointLeft_0")), ElementsAre("BR..", ".R.."));
    EXPECT_THAT(FrameOf(assets.FindAsset("art/whole/PointRight_1")), ElementsAre("..R.", "..R."));
    // The post still hides the arm's inner pixel here, though the post itself isn't drawn.
    EXPECT_THAT(FrameOf(assets.FindAsset("art/arm/PointRight_0")), ElementsAre("...R", "...."));
    // The arm is gone in the second frame, which leaves this rig nothing to draw and so no sprite.
    EXPECT_FALSE(assets.FindAsset("art/arm/PointRight_1"));
}

TEST(RigTest, NamesTheLineOfAMistake) {
    const auto pack = [] {
        ScratchContent().Pack({{"palette.txt", kRigPalette},
                               {"art/_post.xml", kSignpost},
                               {"art/bad.rig", "<rig><include file='art/_post.xml'/>\n<move bones='leg'/></rig>"}});
    };
    EXPECT_THAT(pack,
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("art/bad.rig:2: there is no bone \"leg\"")));
}

}  // namespace
}  // namespace ebrin
