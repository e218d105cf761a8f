/*
 * Spawns objects from markup into a test world and checks what its cameras make of them. The
 * fixture provides sprites in three colours, a main camera and a small window, and Picture
 * composes a frame, draws it and reads it back as rows of letters. The tests cover sorting,
 * groups, masks, a second camera, visibility reports, pixel snapping and text bounds, some of them
 * without drawing to the window.
 */
#include <gmock/gmock.h>

#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/render/tiles/TileSet.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/PixelPerfectCamera.h"
#include "engine/render/world/RenderSystem.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldText.h"
#include "tests/support/Pictures.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

/// A screen of 4 x 2 pixels that shows the world from (0, 0) to (4, 2).
class WorldDrawing : public WorldTest {
protected:
    WorldDrawing() {
        for (const char ink : {'R', 'G', 'B'}) {
            // Two by two pixels, one to a unit, with the pivot at the bottom left: at (1, 0) the
            // sprite fills x 1 to 3 and y 0 to 2.
            m_Content->m_Assets[{ink}] = Pictures::SpriteOf(Pictures::Rows(2, {ink, ink}));
        }
        // The size is half the height of the view. The Map layer is left out, so that only another
        // camera can show it.
        m_Camera = Spawn(R"(<object position="2 1"><Camera orthographicSize="1" layers="*,-Map"/></object>)");
    }

    Pictures::Rows Picture() {
        m_Window.Draw(World::Get<RenderSystem>().Compose());
        return Pictures::ToRows(m_Window.ReadPixels());
    }

    Window m_Window{{.m_Size{4, 2}, .m_OffScreen = true}};
    Ref<SceneObject> m_Camera;
};

TEST_F(WorldDrawing, SortsByLayerThenOrderThenHeight) {
    const auto lower =
        Spawn(R"(<object position="0 -1"><SpriteRenderer sprite="R"/></object>)")->GetComponent<Renderer>();
    const auto upper =
        Spawn(R"(<object position="1 0"><SpriteRenderer sprite="G"/></object>)")->GetComponent<Renderer>();
    // At equal layer and order the lower object is in front, so red hides green where they overlap
    // at x 1. A higher order then beats the height, and a later layer beats the order.
    EXPECT_EQ(Picture()[1], "RRG.");
    upper->SetSortingOrder(1);
    EXPECT_EQ(Picture()[1], "RGG.");
    lower->SetSortingLayer(SortingLayer::Effects);
    EXPECT_EQ(Picture()[1], "RRG.");
}

TEST_F(WorldDrawing, AGroupIsSortedAsOneButForPartsOnOtherLayers) {
    const auto figure = Spawn(R"(<object><SortingGroup/>
        <object position="1 0"><SpriteRenderer sprite="R" sortingOrder="5"/></object>
        <object position="0 -1"><SpriteRenderer sprite="G"/></object>
        <object position="3 0"><SpriteRenderer sprite="G" sortingLayer="Labels"/></object></object>)");
    Spawn(R"(<object position="2 -0.2"><SpriteRenderer sprite="B"/></object>)");
    // Inside the group the order 5 puts red over green. Against blue only the group's own height
    // counts, so blue at -0.2 hides red at x 2. The green part on the Labels layer leaves the
    // group and covers blue.
    EXPECT_EQ(Picture()[1], "GRBG");
    // The group is now lower than blue and comes to the front as a whole.
    figure->SetPosition(Vec2(0, -0.3f));
    EXPECT_EQ(Picture()[1], "GRRG");
}

TEST_F(WorldDrawing, FlipsAboutThePivotAndFlashesOverTheMask) {
    m_Content->m_Assets["corner"] = Pictures::SpriteOf({"R.", "GG"});
    const auto sprite =
        Spawn(R"(<object position="2 0"><SpriteRenderer sprite="corner" flipX="true" maskColor="#0000ff"/></object>)")
            ->GetComponent<SpriteRenderer>();
    // The pivot is the left edge at x 2, so the flipped sprite extends from there to the left.
    EXPECT_EQ(sprite->Bounds(), (Rect{{0, 0}, {2, 2}}));
    EXPECT_EQ(Picture(), (Pictures::Rows{".R..", "GG.."}));
    sprite->SetMaskAmount(1);
    EXPECT_EQ(Picture(), (Pictures::Rows{".B..", "BB.."}));
    sprite->SetFlashAmount(1);
    EXPECT_EQ(Picture(), (Pictures::Rows{".W..", "WW.."}));
}

TEST_F(WorldDrawing, ASecondCameraShowsItsOwnLayerInsideAWindow) {
    auto set = std::make_shared<TileSet>();
    set->m_Terrains = {{"g", {Pictures::SpriteOf({"G"})}}};
    m_Content->m_Assets["set"] = set;
    Spawn(R"(<object layer="Map"><TileMap><ground set="set"><rows>g_g ggg</rows></ground></TileMap></object>)");
    Spawn(R"(<object position="1 0"><SpriteRenderer sprite="R"/></object>)");
    const auto map =
        Spawn(R"(<object position="1 1"><Camera target="Window" orthographicSize="1" layers="Map"/></object>)")
            ->GetComponent<Camera>();
    // The camera that targets a window adds nothing to the screen until it is drawn into a
    // rectangle.
    EXPECT_EQ(Picture(), (Pictures::Rows{".RR.", ".RR."}));

    const Subscription widget = World::Get<RenderSystem>().DrawingOverlay().Subscribe([&](DrawList& list) {
        map->DrawInto(list, {{2, 0}, {4, 2}});
    });
    // The rectangle is 2 x 2 pixels and shows the world from (0, 0) to (2, 2), so the third column
    // of the map is cut off. The gap in the upper row stays empty.
    EXPECT_EQ(Picture(), (Pictures::Rows{".RG.", ".RGG"}));
    // Converted through the rectangle drawn into: its far corner (4, 2) on the screen is (2, 2) in
    // the world.
    EXPECT_EQ(map->ScreenToWorld({4, 2}), Vec2(2, 2));
    EXPECT_EQ(Camera::Main(), m_Camera->GetComponent<Camera>());
}

TEST_F(WorldDrawing, ReportsVisibilityWithoutDrawing) {
    const auto decor = Spawn(R"(<object><SpriteRenderer sprite="R"/></object>)");
    std::vector<bool> reports;
    const Subscription watch =
        decor->GetComponent<Renderer>()->VisibilityChanged().Subscribe([&](bool seen) { reports.push_back(seen); });
    // The step from 0 to 1 stays in view and adds no report. Being destroyed while visible adds
    // the last one.
    for (const float x : {0, 1, 50, 0}) {
        decor->SetPosition(Vec2(x, 0));
        RunFrames();
    }
    decor->DestroyNow();
    EXPECT_EQ(reports, (std::vector{true, false, true, false}));
}

TEST_F(WorldDrawing, AWatchedRendererSwitchedOffIsReportedAgainWhenItComesBack) {
    // A second renderer that is watched too but stays out of view.
    Spawn(R"(<object position="50 0"><SpriteRenderer sprite="R"/></object>)")
        ->GetComponent<Renderer>()
        ->VisibilityChanged();
    const auto decor = Spawn(R"(<object><SpriteRenderer sprite="R"/></object>)");
    std::vector<bool> reports;
    const Subscription watch =
        decor->GetComponent<Renderer>()->VisibilityChanged().Subscribe([&](bool seen) { reports.push_back(seen); });
    RunFrames();
    decor->SetActive(false);
    RunFrames();
    // The renderer is disabled before its object returns, so it stays unseen and no second false
    // may follow. Only enabling it brings the next report.
    decor->GetComponent<Renderer>()->SetEnabled(false);
    decor->SetActive(true);
    RunFrames();
    decor->GetComponent<Renderer>()->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(reports, (std::vector{true, false, true}));
}

TEST_F(WorldDrawing, AFollowedSpriteStandsStillOnTheScreen) {
    // With an odd width the centre of the screen falls between two pixels.
    Screen::SetSize({1281, 720});
    const auto pixelPerfect = m_Camera->AddComponent<PixelPerfectCamera>();
    const auto hero = Spawn(R"(<object scale="1.2 1.2"><SpriteRenderer sprite="R"/></object>)");
    pixelPerfect->SetPixelsPerUnit(36);
    pixelPerfect->SetAnchor(hero);

    std::vector<Rect> places;
    for (int step = 0; step < 50; ++step) {
        // One step is 1.332 pixels across at 36 pixels to a unit, so hero and camera pass through
        // many fractions of a pixel. If each were rounded by itself, their distance on screen
        // would jump by a pixel now and then.
        hero->SetPosition(Vec2(0.037f, -0.011f) * static_cast<float>(step));
        m_Camera->SetPosition(hero->Position2D() - Vec2(0.26f, 0.1f));
        places.push_back(World::Get<RenderSystem>().Compose().Quads()[0].m_Target);
    }
    EXPECT_THAT(places, testing::Each(places.front()));
}

TEST_F(WorldDrawing, TextBoundsFollowTheTextAtOnce) {
    const auto text = Spawn(R"(<object><WorldText text="ab" fontSize="2"/></object>)")->GetComponent<WorldText>();
    // No frame runs between the change and the question. Letters are 1 wide at size 2, and the
    // text is centred, so "ab" ends at 1 and "abcd" at 2.
    EXPECT_EQ(text->Bounds().m_Max.x, 1);
    text->SetText("abcd");
    EXPECT_EQ(text->Bounds().m_Max.x, 2);
    EXPECT_EQ(text->Bounds().Center(), Vec2(0));
}

}  // namespace
}  // namespace ebrin
