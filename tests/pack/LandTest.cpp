/*
 * Checks how a plan of the ground is expanded and drawn: malformed plans have to be refused, and a
 * chart has to show ground and decor at their places on the map. The chart test goes the whole way
 * from sources through packing, serving and loading to single pixels.
 */
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/content/LoaderScriptable.h"
#include "pack/SourceError.h"
#include "pack/land/Plan.h"
#include "tests/support/ScratchContent.h"

namespace ebrin {
namespace {

TEST(Plan, IsRefusedWhenItCannotBeLaidOut) {
    // In turn: no rows, rows of unequal length, XML that does not close, a scatter step of zero,
    // and a scatter with nothing to place.
    for (const char* source : {"<plan/>", "<plan><rows>... ..</rows></plan>", "<plan><rows>..</plan>",
                               R"(<plan><scatter on="." every="0"><oak/></scatter><rows>..</rows></plan>)",
                               R"(<plan><scatter on="." every="1"/><rows>..</rows></plan>)"}) {
        EXPECT_THROW(pack::ExpandPlan("isle.plan", source), pack::SourceError) << source;
    }
}

TEST(Chart, ShowsGroundAndDecorWhereTheMapHasThem) {
    ScratchContent content;
    // The area is 4 by 4 units, one for each symbol of the plan. The first row lies at the top, so
    // the lawn covers x 10 to 12 and y 22 to 24. The post's viewBox puts its origin at the middle
    // of its lower edge, so it stands upwards from 13 21.
    content.Pack({
        {"palette.txt", "cream-dark #ffffff"},
        {"land/plain.tiles", R"(<tiles><terrain name="sea" symbol="~" color="#0000ff"><fill/></terrain>
                                       <terrain name="lawn" symbol="." color="#00ff00"><fill/></terrain></tiles>)"},
        {"decor/things.svg", R"(<svg><symbol id="post" viewBox="-8 -16 16 16">
                                  <rect x="-8" y="-16" width="16" height="16" fill="#ff0000"/></symbol></svg>)"},
        {"scenes/isle/_land.plan",
         R"(<plan tiles="land/plain" origin="10 20"><rows>..~~ ..~~ ~~~~ ~~~~</rows></plan>)"},
        {"scenes/isle.xml", R"(<scene><include src="scenes/isle/_land.plan"/>
                                 <object position="13 21"><SpriteRenderer sprite="decor/things/post"/></object></scene>)"},
        {"charts/isle.chart", "scenes = scenes/isle.xml\narea = 10 20 14 24\nppu = 32"},
    });
    content.Serve();
    LoaderScriptable::DownloadAssetBundleSync("shared/charts", {});
    const auto chart = std::dynamic_pointer_cast<Sprite>(Content::Assets().FindAsset("charts/isle"));
    ASSERT_TRUE(chart);

    // Takes a place on the map. (11, 23) lies (1, 3) from the corner 10 20, which at 32 pixels a
    // unit is (32, 96) from the lower left. Bitmaps count their rows from the top, hence the flip.
    const auto colourAt = [&](Vec2 place) {
        const Vec2i pixel(chart->PixelRect().m_Min + (place - chart->Bounds().m_Min) * chart->PixelsPerUnit());
        const Bitmap& texture = chart->GetTexture()->Pixels();
        return texture.At(pixel.x, texture.Size().y - 1 - pixel.y);
    };
    EXPECT_EQ(colourAt({11, 23}), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(colourAt({11, 21}), (Pixel{0, 0, 255, 255}));
    // A quarter of a unit above the post's foot, where it has to cover the sea.
    EXPECT_EQ(colourAt({13, 21.25f}), (Pixel{255, 0, 0, 255}));
}

}  // namespace
}  // namespace ebrin
