/*
 * Checks where the layout puts rectangles, rows, grids and text, and in the last test what is
 * drawn. Show builds a piece of interface from XML, and Box reports an object's rectangle in whole
 * screen pixels, with the origin at the bottom left. The starting screen is 1280 by 720. Some
 * tests change a property and run frames, others call RebuildLayout to have the result at once.
 */
#include <fmt/core.h>

#include "engine/render/Screen.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/StackLayout.h"
#include "engine/ui/layout/UiRect.h"
#include "foundation/text/Language.h"
#include "tests/support/Pictures.h"
#include "tests/support/UiTest.h"

namespace ebrin {
namespace {

class LayoutTest : public UiTest {
protected:
    /// "left bottom width height", in whole screen pixels.
    static std::string Box(std::string_view name) {
        const Rect rect = UiRect::Of(*Named(name)).WorldRect();
        return fmt::format("{} {} {} {}", RoundToInt(rect.m_Min.x), RoundToInt(rect.m_Min.y), RoundToInt(rect.Size().x),
                           RoundToInt(rect.Size().y));
    }
};

TEST_F(LayoutTest, AnchorsFollowTheScreenAndItsSafeArea) {
    Show(R"(<object id="corner" anchor="top-right" size="100 40" margin="10"/>
            <object id="strip" anchor="fill-bottom" size="0 50" offset="0 5"/>
            <object id="middle" size="200 0"/>
            <object id="safe" anchor="fill" safeArea="true"/>)");
    // The left edge is 1280 - 10 - 100 = 1170 and the bottom is 720 - 10 - 40 = 670.
    EXPECT_EQ(Box("corner"), "1170 670 100 40");
    EXPECT_EQ(Box("strip"), "0 5 1280 50");
    // Without an anchor, a size of 0 fills that axis and any other size is centred: (1280 - 200) /
    // 2 = 540.
    EXPECT_EQ(Box("middle"), "540 0 200 720");

    int resizes = 0;
    const Subscription counting = Named<UiRect>("strip")->m_OnResized.Subscribe([&] { ++resizes; });
    Screen::SetSize({2340, 1080});
    Screen::SetUnsafeMargins({90, 30}, {0, 0});
    RunFrames(3);
    // The interface grows with the height, 1080 / 720 = 1.5, so 100 by 40 becomes 150 by 60 and
    // the margin 15. The unsafe margins below are screen pixels and are not scaled.
    EXPECT_EQ(Box("corner"), "2175 1005 150 60");
    EXPECT_EQ(Box("safe"), "90 30 2250 1050");
    // However many frames run, one change of size is announced once.
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(Named<UiRect>("safe")->WorldCorners()[1], Vec2(90, 1080));
}

TEST_F(LayoutTest, AnObjectStaysWhereCodePutsIt) {
    Show(R"(<object id="home" anchor="bottom-left" size="400 400">
              <object id="ghost" anchor="top-left" size="20 20" offset="5 -5"/>
            </object>
            <object id="away" anchor="top-right" size="100 100"/>)");
    const Ref<SceneObject> ghost = Named("ghost");
    ghost->SetPosition(Vec2(300, 200));
    RunFrames(2);
    // The anchor top-left also makes the top left corner the object's position, so the bottom is
    // 200 - 20 = 180. The place must hold through later layouts.
    EXPECT_EQ(Box("ghost"), "300 180 20 20");
    // Offsets count from the anchor, here the top left of home at (0, 400), which makes y 200 -
    // 400 = -200.
    EXPECT_EQ(UiRect::Of(*ghost).Offset(), Vec2(300, -200));

    ghost->SetParent(Named("away"), Keep::World);
    EXPECT_EQ(Box("ghost"), "300 180 20 20");

    UiRect::Of(*ghost).SetOffset({0, 0});
    EXPECT_EQ(ghost->Position2D(), Vec2(1180, 720));
    Instantiate(ghost, Named("home"))->SetName("copy");
    // The copy takes over the zero offset and not the place on the screen, so it sits in the top
    // left corner of home.
    EXPECT_EQ(Box("copy"), "0 380 20 20");
}

TEST_F(LayoutTest, ALayoutStartsFromTheTopmostRectAboveWhereverTheObjectGoes) {
    Show(R"(<object id="frame" anchor="bottom-left" size="400 200"><object id="inner" anchor="fill"/></object>)");
    const Ref<SceneObject> inner = Named("inner");
    UiRect& rect = UiRect::Of(*inner);
    EXPECT_EQ(rect.Size(), Vec2(400, 200));

    const Ref<SceneObject> plain = SceneObject::Create("plain");
    inner->SetParent(plain, Keep::Local);
    rect.RebuildLayout();
    // The plain parent has no rectangle, so there is nothing to fill.
    EXPECT_EQ(rect.Size(), Vec2(0));

    plain->AddComponent<UiRect>()->SetSize({120, 60});
    // The call is made on inner, yet it has to begin at plain, the topmost rectangle now, for the
    // new size to reach it.
    rect.RebuildLayout();
    EXPECT_EQ(rect.Size(), Vec2(120, 60));

    inner->SetParent(Named("frame"), Keep::Local);
    rect.RebuildLayout();
    EXPECT_EQ(rect.Size(), Vec2(400, 200));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAmongThoseThatGrow) {
    Show(R"(<row id="row" anchor="bottom-left" size="450 60" padding="10" spacing="10">
              <object id="fixed" size="100 20"/>
              <object active="false" size="100 20"/>
              <object id="one" grow="1"/>
              <object id="two" grow="2" minSize="30 0"/>
              <object id="pinned" anchor="top-right" size="8 8"/>
              <object id="last" size="30 0"/>
            </row>)");
    EXPECT_EQ(Box("fixed"), "10 20 100 20");
    // Padding leaves 430. Three gaps take 30 and the fixed widths 130, so 270 is shared 1 to 2 as
    // 90 and 180. The inactive object and the one with its own anchor take no part.
    EXPECT_EQ(Box("one"), "120 10 90 40");
    EXPECT_EQ(Box("two"), "220 10 180 40");
    EXPECT_EQ(Box("pinned"), "442 52 8 8");

    Named<UiRect>("row")->SetSize({215, 60});
    Named<UiRect>("row")->RebuildLayout();
    // Only 35 is left to share. Two thirds of it is under the minimum of 30, so two takes 30 and
    // one gets the remaining 5.
    EXPECT_EQ(Box("one"), "120 10 5 40");
    EXPECT_EQ(Box("two"), "135 10 30 40");

    Named<StackLayout>("row")->m_ControlsWidth = false;
    RunFrames();
    // With the width no longer controlled, the object falls back to its own width of 0.
    EXPECT_EQ(Box("one"), "120 10 0 40");
}

TEST_F(LayoutTest, AHiddenWindowFitsItsWrappedTextAndIgnoresDoomedRows) {
    Show(R"(<column id="window" active="false" anchor="center" size="200 0" spacing="0">
              <row><object size="100 10"/><text id="message" value="short"/></row>
              <object id="old" size="0 500"/>
            </column>)");
    const Ref<UiRect> window = Named<UiRect>("window");
    Named("old")->Destroy();
    const float oneLine = window->Size().y;
    // The old row is 500 high and still waits for its destruction, but must not count any more.
    EXPECT_LT(oneLine, 30);

    Named<Text>("message")->SetText("a message that needs several lines");
    window->RebuildLayout();
    EXPECT_GT(window->Size().y, 3 * oneLine);
    // The window begins at (1280 - 200) / 2 = 540. The object of 100 and the row's default spacing
    // of 8 put the text at 648, which leaves 92 of the 200 for it.
    EXPECT_EQ(Box("message").substr(0, 3), "648");
    EXPECT_NEAR(Named<UiRect>("message")->Size().x, 92, 0.01);
}

TEST_F(LayoutTest, AGridWrapsToItsWidthOrItsColumnCount) {
    Show(R"(<grid id="grid" anchor="bottom-left" size="170 0" cell="50 20" spacing="10 5" align="top-left">
              <repeat count="7"><object id="cell$i"/></repeat>
            </grid>)");
    // Three cells and two gaps make 3 * 50 + 2 * 10 = 170, which just fits. Seven cells then need
    // three rows, 3 * 20 + 2 * 5 = 70 high.
    EXPECT_EQ(Box("grid"), "0 0 170 70");
    // Counting from 0, cell5 is third in the second row: x is 2 * 60 = 120 and the bottom is 70 -
    // 25 - 20 = 25.
    EXPECT_EQ(Box("cell5"), "120 25 50 20");

    Named<GridLayout>("grid")->m_Columns = 2;
    RunFrames();
    // Two columns make four rows, 4 * 20 + 3 * 5 = 95.
    EXPECT_EQ(Box("grid"), "0 0 170 95");
    EXPECT_EQ(Box("cell5"), "60 25 50 20");
}

TEST_F(LayoutTest, KeysFollowTheLanguageButWhatCodeWritesIsNeverAKey) {
    Show(R"(<text id="key" active="false" value="@YesButton"/><text id="written" value="@YesButton"/>)");
    Named<Text>("written")->SetText("@NoButton");
    EXPECT_EQ(Named<Text>("key")->GetText(), "Yes");
    Utils::SetLanguage(Local::FR);
    // The text is inactive and still has to follow the change of language.
    EXPECT_EQ(Named<Text>("key")->GetText(), "Oui");
    EXPECT_EQ(Named<Text>("written")->GetText(), "@NoButton");
}

TEST_F(LayoutTest, ATextShrinksRatherThanSpillOrCutAWord) {
    TextFitter fitter;
    fitter.Set("Wiederherstellen", {.m_Size = 20});
    const Vec2 narrow(fitter.Unwrapped().Size().x * 0.6f, 40);
    // Wrapping is allowed, but a single word has no place to break, so the font must shrink.
    EXPECT_EQ(fitter.Fitted(narrow, true).LineCount(), 1);

    fitter.Set("several words that are too many for the box", {.m_Size = 20});
    for (const bool wraps : {true, false}) {
        const Vec2 size = fitter.Fitted({250, 36}, wraps).Size();
        // One unit beyond the box of 250 by 36 is tolerated.
        EXPECT_TRUE(size.x <= 251 && size.y <= 37) << wraps;
    }
}

TEST_F(LayoutTest, FillsMasksFadesAndLiftsShowInThePicture) {
    Screen::SetSize({16, 9});  // A pixel is 80 units.
    Show(R"(<object anchor="top-left" size="320 240">
              <solid anchor="fill-top" size="0 80" color="#ff0000"><Image fill="0.5" fillDirection="Left"/></solid>
              <object anchor="left" size="80 80">
                <Mask/>
                <solid anchor="left" size="320 80" color="#00ff00"/>
                <solid anchor="left" offset="160 0" size="80 80" color="#0000ff"><Canvas sortingOrder="1"/></solid>
              </object>
              <solid anchor="right" size="160 80" color="#ffffff"/>
              <object anchor="fill-bottom" size="0 80"><CanvasGroup alpha="0"/><solid color="#ffffff"/></object>
              <image/>
            </object>)");
    Pictures::Rows rows = Pictures::ToRows(Screenshot("shapes"));
    // The object of 320 by 240 covers the top left 4 by 3 pixels, so the rest of the picture is
    // cut away.
    rows.resize(3);
    for (std::string& row : rows) row.resize(4);
    // Red fills only the right half of its bar. The mask cuts green to one pixel, while blue, on a
    // canvas of its own, escapes the mask and lies over white. The group with alpha 0 hides the
    // bottom row, and the bare image leaves no mark.
    EXPECT_EQ(rows, (Pictures::Rows{"..RR", "G.BW", "...."}));
}

}  // namespace
}  // namespace ebrin
