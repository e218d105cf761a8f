/*
 * Checks the windows that follow a hero's quests: the log, the tracker, the achievements with
 * their toasts, and the map. Start loads the interface, spawns the hero with the quests a test
 * needs and syncs them to the client. Tests then change the server's player, call Sync, and read
 * the result from the client's windows. Without that Sync a window would still show the old state.
 * The map tests also feed in notices and raw input.
 */
#include "appearance/cameras/CameraMMO2DMap.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Find.h"
#include "engine/ui/graphics/Text.h"
#include "hud/achievements/AchievementRows.h"
#include "hud/achievements/UIAchievements.h"
#include "hud/achievements/UIAchivement.h"
#include "hud/map/UIMap.h"
#include "hud/map/UIMapPanelQuestList.h"
#include "hud/quests/UIQuestsFollow.h"
#include "hud/quests/UIQuestsInProgress.h"
#include "hud/registry/UIUtils.h"
#include "tests/support/HudTest.h"
#include "world/WorldNotices.h"

namespace ebrin {
namespace {

// Builds a quest with one kill objective, numbered 1. Positions that should belong to it must
// carry that same objective id.
Quest CountingQuest(int id, int progress, int maximum, eQuestFlags flags = eQuestFlags::Normal) {
    return {.m_Id = static_cast<std::uint16_t>(id),
            .m_Flag = flags,
            .m_ObjectifsProgress = {{1, eQuestObjectiveType::KillTarget, progress, maximum}}};
}

// Counts direct children by their own active flag, so the answer does not depend on whether the
// parent is shown. That lets the closed map be checked too.
int ActiveChildren(const SceneObject& parent) {
    return static_cast<int>(std::ranges::count_if(parent.Children(), &SceneObject::IsActive));
}

class QuestWindowsTest : public HudTest {
protected:
    // Each test calls this itself because the quests must be on the player while it spawns. The
    // interface comes first so that its windows exist when the hero arrives.
    Twins<Player> Start(const std::vector<Quest>& quests) {
        m_Packed.LoadInterface();
        const auto hero = SpawnHero([&](Player& player) {
            for (const Quest& quest : quests) player.QuestsInProgress().Add(quest);
        });
        Sync();
        return hero;
    }
};

TEST_F(QuestWindowsTest, TheLogReturnsToTheLastQuestAndOpensNoCompletedDaily) {
    Quest done = CountingQuest(3, 1, 1, eQuestFlags::Daily);
    done.m_CharQuestFlag = eCharQuestFlags::Completed;
    auto [server, hero] = Start({{.m_Id = 1}, {.m_Id = 2}, done, CountingQuest(4, 0, 1, eQuestFlags::Achievement)});
    UIQuestsInProgress& log = *UIUtils::m_QuestsPanel;
    log.Show();
    // Four quests were given, but the completed daily and the achievement get no row in this list.
    EXPECT_EQ(log.m_ContentQuestsList->ChildCount(), 2);
    log.SelectQuest(1, 2);
    // Selecting the completed daily is refused, so the next Show returns to quest 2, the last
    // valid choice.
    log.SelectQuest(0, 3);
    log.Show();
    EXPECT_EQ(log.m_CurrentQuestId, 2);

    server->QuestsInProgress().RemoveAt(1);
    Sync();
    // Quest 2 is gone by now, so asking for it falls back to quest 1 instead of keeping a stale
    // id.
    log.SelectQuest(1, 2);
    EXPECT_EQ(log.m_CurrentQuestId, 1);
}

TEST_F(QuestWindowsTest, TheTrackersArrowGoesWellBeforeTheArea) {
    Quest quest = CountingQuest(1, 0, 1);
    quest.m_QuestObjectivePositions = {{.m_ObjectiveId = 1, .m_X = 12, .m_Radius = 3}};
    auto [server, hero] = Start({quest});
    const Ref<SceneObject> arrow = FindFirst<UIQuestsFollow>()->m_ArrowDirection;
    RunFor(0.2f);
    EXPECT_TRUE(arrow->IsActive());
    // A z rotation of -90 is a quarter turn clockwise, which points toward positive x, where the
    // area lies.
    EXPECT_NEAR(arrow->LocalRotation().z, -90, 0.1);

    // With a radius of 3 the area now begins at x 6. The arrow has to be gone already at this
    // distance, before the hero reaches the edge.
    quest.m_QuestObjectivePositions[0].m_X = 9;
    server->QuestsInProgress().Update(0, quest);
    server->TargetUpdateUIFollowQuest();
    Sync();
    RunFor(0.2f);
    EXPECT_FALSE(arrow->IsActive());
}

TEST_F(QuestWindowsTest, AchievementsRoundTheirProgressAndGetTheirBarBack) {
    constexpr auto kFlag = eQuestFlags::Achievement;
    auto [server, hero] =
        Start({CountingQuest(1, 1, 1, kFlag), CountingQuest(2, 49, 50, kFlag), CountingQuest(3, 99, 100, kFlag),
               CountingQuest(4, 1, 8, kFlag), CountingQuest(5, 5, 8, kFlag)});
    UIAchievements& window = *UIUtils::m_AchievementsPanel;
    window.Show();
    std::string shares;
    // A finished row hides its bar and is written as done. 49 of 50 gives 98%, while 1 of 8 is
    // 12.5 and 5 of 8 is 62.5, and both lose the half.
    for (const auto& row : window.Rows()) shares += row->m_Bar->IsActive() ? row->m_PercentText->GetText() : "done";
    EXPECT_EQ(shares, "done98%100%12%62%");

    // Removing the finished quest puts an unfinished one in the first row, which must show its
    // percentage again.
    server->QuestsInProgress().RemoveAt(0);
    Sync();
    server->Currencies().Set(ToUnderlying(eCurrency::Achievement), 10);
    Sync();
    EXPECT_TRUE(window.Rows().front()->m_PercentText->Object().IsActiveInHierarchy());
}

TEST_F(QuestWindowsTest, ToastsTakeTurns) {
    auto [server, hero] = Start({});
    // Both toasts arrive in the same sync, yet the second has to wait. It is showing after 5
    // seconds and gone after 9.
    server->TargetShowAchivementText("First");
    server->TargetShowAchivementText("Second");
    Sync();
    const Ref<Text> text = FindFirst<UIAchivement>()->Object().FindDescendant("title")->GetComponent<Text>();
    EXPECT_EQ(text->GetText(), "First");
    RunFor(5);
    EXPECT_EQ(text->GetText(), "Second");
    EXPECT_TRUE(text->IsActiveAndEnabled());
    RunFor(4);
    EXPECT_FALSE(text->IsActiveAndEnabled());
}

TEST_F(QuestWindowsTest, TheMapVisitsTheOpenAreasOfAQuestNearestFirst) {
    Quest quest = CountingQuest(1, 0, 1);
    // Objective 2 is already met, 1 of 1, so its area at x 5 must be skipped although it has the
    // smallest x.
    quest.m_ObjectifsProgress.push_back({2, eQuestObjectiveType::KillTarget, 1, 1});
    quest.m_QuestObjectivePositions = {{0, 1, 30, 0, 5}, {0, 1, 10, 0, 5}, {0, 2, 5, 0, 5}, {0, 1, 20, 0, 5}};
    Start({quest});
    UIMap& map = *UIUtils::m_UIMap;
    map.Show();
    EXPECT_EQ(ActiveChildren(*map.m_QuestIndicatorAnchor), 0);
    // Selecting the same quest again moves on to its next area: 10, 20, 30, then back to 10. The
    // list above is out of order on purpose, so the order must come from distance.
    for (const float x : {10.f, 20.f, 30.f, 10.f}) {
        map.m_QuestList->Select(1);
        EXPECT_EQ(map.CameraMotion().m_Destination.x, x);
    }
    EXPECT_EQ(ActiveChildren(*map.m_QuestIndicatorAnchor), 3);
}

TEST_F(QuestWindowsTest, TheClosedMapKeepsIconsAndPartyAndItsZoomHasLimits) {
    auto [server, hero] = Start({});
    UIMap& map = *UIUtils::m_UIMap;
    using enum OverHeadIconPreset;
    // None gets no icon, which leaves three. The null array sent next must not wipe them.
    server->TargetSendMapIcons(std::vector<IconPosition>{{Shop}, {Repair}, {None}, {Shop}});
    server->TargetSendMapIcons(NullableArray<IconPosition>());
    WorldNotices::m_PartyMemberJoined.Emit({.m_ID = 7});
    // Joining twice must not add a second entry for member 7, and the race 99 of member 8 must not
    // keep it out. Hence two members.
    WorldNotices::m_PartyMemberJoined.Emit({.m_ID = 7});
    WorldNotices::m_PartyMemberJoined.Emit({.m_ID = 8, .m_Race = 99});
    server->TargetPartyPosSync(7, Vec2(4, 5));
    server->TargetPartyPosSync(8, Vec2(4, 5));
    Sync();
    ASSERT_EQ(map.m_PartyMembers.size(), 2u);
    EXPECT_EQ(map.m_PartyMembers[0].m_Arrow->Position2D(), Vec2(4, 5));
    EXPECT_EQ(ActiveChildren(*map.m_IconAnchor), 3);
    // The filter takes the two shops away, and of the three icons only Repair remains.
    map.FilterOnShop();
    EXPECT_EQ(ActiveChildren(*map.m_IconAnchor), 1);

    for (int i = 0; i < 30; ++i) map.ZoomMapOut();
    EXPECT_EQ(map.m_CameraMap->OrthographicSize(), 400);
    for (int i = 0; i < 30; ++i) map.ZoomMapIn();
    EXPECT_EQ(map.m_CameraMap->OrthographicSize(), 60);
}

TEST_F(QuestWindowsTest, TheMapAnswersToArrowsDragsTheWheelAndPinches) {
    Start({});
    UIMap& map = *UIUtils::m_UIMap;
    map.Show();
    RunFrames(2);
    const auto part = [&](const char* name) -> SceneObject& { return *map.Object().FindDescendant(name); };
    const CameraMMO2DMap& camera = map.CameraMotion();
    const Vec2 middle = CenterOf(part("view"));

    PressAt(CenterOf(part("up")));
    RunFrames(2);
    Release();
    // Holding the arrow moves the camera on each frame, so the test asks for a minimum and not an
    // exact distance.
    EXPECT_GE(camera.m_Destination.y, 3);
    Click(part("recenter"));
    EXPECT_FALSE(camera.m_DontFollow);

    PressAt(middle);
    // The map follows the pointer, so the camera goes the other way: 40 to the right becomes -20
    // at this zoom.
    Send({InputEvent::MouseMove(middle + Vec2(40, 0))});
    RunFrames(1);
    EXPECT_EQ(camera.m_Destination.x, -20);
    Release();

    Send({InputEvent::Wheel({0, 1})});
    EXPECT_EQ(map.m_CameraMap->OrthographicSize(), 80);

    // The fingers start 200 apart and close to 196, which zooms out from 80 to 100. Closing
    // further to 148 right afterwards must not add another step.
    Send({InputEvent::FingerDown(0, middle - Vec2(100, 0)), InputEvent::FingerDown(1, middle + Vec2(100, 0))});
    Send({InputEvent::FingerMove(0, middle - Vec2(98, 0)), InputEvent::FingerMove(1, middle + Vec2(98, 0))});
    EXPECT_EQ(map.m_CameraMap->OrthographicSize(), 100);
    Send({InputEvent::FingerMove(0, middle - Vec2(50, 0))});
    EXPECT_EQ(map.m_CameraMap->OrthographicSize(), 100);
}

}  // namespace
}  // namespace ebrin
