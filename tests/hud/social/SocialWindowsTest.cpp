/*
 * Checks the windows around playing with others: chat, party, dungeon queues and invitations, the
 * end of a dungeon run with its recap and rewards, and short notices. The fixture loads the
 * interface and spawns a synced hero, and Part finds a named piece inside the window under test.
 * Input comes by three routes: changes to the server's player, which need Sync, lobby signals
 * emitted directly, and calls on a window itself. Several tests use a lifetime in seconds, so they
 * run frames before they look.
 */
#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/scene/Find.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "foundation/records/Dungeon.h"
#include "foundation/runtime/Objects.h"
#include "frontend/battleground/UILFGBattleground.h"
#include "hud/chat/UIChat.h"
#include "hud/dungeon/UIDungeonFinisher.h"
#include "hud/dungeon/UIDungeonItemReward.h"
#include "hud/dungeon/UIDungeonRecap.h"
#include "hud/dungeon/UIDungeonRewardItemContainer.h"
#include "hud/notices/UIInfoBubbleElement.h"
#include "hud/notices/UIInfoFloatingText.h"
#include "hud/party/UIPartyHUDMemberSlot.h"
#include "hud/party/UIPartyInvite.h"
#include "hud/queue/UILFGDungeon.h"
#include "hud/queue/UILFGDungeonInvite.h"
#include "hud/queue/UISubscribDungeon.h"
#include "net/lobby/LobbyWindows.h"
#include "tests/support/HudTest.h"

namespace ebrin {
namespace {

class SocialWindowsTest : public HudTest {
protected:
    SocialWindowsTest() {
        m_Packed.LoadInterface();
        m_Hero = SpawnHero();
        Sync();
    }

    // Searches below the object that holds the Window component and dereferences the result at
    // once, so the name must exist there.
    template <class Window>
    static SceneObject& Part(std::string_view name) {
        return *Extensions::FindRecursively(FindFirst<Window>()->Object(), name);
    }

    // Includes inactive children, so a text can be read while its window or row is hidden.
    static std::string TextOf(SceneObject& object) {
        return object.GetComponentInChildren<Text>(Inactive::Include)->GetText();
    }

    Twins<Player> m_Hero;
};

TEST_F(SocialWindowsTest, TheChatKeepsItsLastHundredLinesInOrderAndFiltersThem) {
    UIChat& chat = *FindFirst<UIChat>();
    chat.ChatChangeChatFilter(eChatFilters::General);
    // Every tenth line goes to Group, the rest to World. The General filter shows both, and of 130
    // lines the last hundred, 30 to 129, remain.
    for (int i = 0; i < 130; ++i) {
        chat.AddMessage({std::to_string(i), i % 10 == 0 ? eChatFilters::Group : eChatFilters::World});
    }
    RunFrames(1);
    const Ref<SceneObject> lines = Part<UIChat>("small_lines").GetComponent<ScrollView>()->Content();
    ASSERT_EQ(lines->ChildCount(), 100);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(TextOf(*lines->Child(i)), std::to_string(30 + i));

    chat.ChatChangeChatFilter(eChatFilters::Group);
    // This line pushes out number 30, the oldest one kept and itself a Group line. Nine remain, 40
    // to 120, and the new one makes ten.
    chat.AddMessage({"last", eChatFilters::Group});
    RunFrames(1);
    ASSERT_EQ(lines->ChildCount(), 10);
    EXPECT_EQ(TextOf(*lines->Child(0)), "40");
    EXPECT_EQ(TextOf(*lines->Child(9)), "last");

    // The lines belong to the hero's stay in the world and must be gone once the hero is.
    Unspawn(m_Hero.m_Server);
    Sync();
    EXPECT_EQ(lines->ChildCount(), 0);
}

TEST_F(SocialWindowsTest, AnAdministratorsLineIsSignedUnlessItIsBlank) {
    UIChat& chat = *FindFirst<UIChat>();
    m_Hero.m_Client->m_AdminLevel = eAdminLevel::Admin;
    WallClock::Freeze(WallClock::UtcNow() + std::chrono::minutes(1));
    chat.ChatChangeChatFilter(eChatFilters::World);
    chat.OpenForTyping();
    RunFrames(1);
    // Empties the record so that the next check sees only what Return sends. A blank line must
    // send nothing, not even the signature alone.
    TakeCommands();
    Tap(KeyCode::Return);
    EXPECT_EQ(TakeCommands(), Commands{});

    chat.OpenForTyping();
    Type("a");
    Tap(KeyCode::Return);
    const Commands sent = TakeCommands();
    ASSERT_EQ(sent.size(), 1u);
    // Spaces are removed so that the comparison does not depend on how the payload is separated
    // from the name. The payload is longer than one typed letter because the signature goes in
    // front of it.
    EXPECT_EQ(ReplaceAll(sent[0], " ", ""), "CmdMessage050a005b41646d696e5d2061");
}

TEST_F(SocialWindowsTest, AFrameTakenOverByAnAbsentMemberTargetsNobody) {
    // Only member 7 exists in the world. Member 8 is just a name in the party list.
    SpawnOtherPlayer(7);
    Party& party = m_Hero.m_Server->GetParty();
    party.m_Members = {{m_Hero.m_Server->m_Id, "Hero"}, {7, "Near"}, {8, "Far"}};
    Sync();
    SceneObject& frame = FindFirst<UIPartyHUDMemberSlot>()->Object();
    TakeCommands();
    Click(frame);
    EXPECT_EQ(TakeCommands().size(), 1u);

    // The frame is used again for Far. If it kept its former target, the click would still send a
    // command for member 7.
    party.RemoveMember(7);
    Sync();
    EXPECT_EQ(TextOf(frame), "Far");
    Click(frame);
    EXPECT_EQ(TakeCommands(), Commands{});
}

TEST_F(SocialWindowsTest, APartyInvitationComesFromAnother) {
    const SceneObject& panel = Part<UIPartyInvite>("panel");
    m_Hero.m_Server->m_PartyInviteFromCharacterName = "Ana";
    Sync();
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(TextOf(Part<UIPartyInvite>("name")), "Ana");

    // An invitation under the hero's own name counts as none, so this closes the panel that Ana's
    // name opened.
    m_Hero.m_Server->m_PartyInviteFromCharacterName = m_Hero.m_Server->Name();
    Sync();
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(SocialWindowsTest, AnInvitationClosesWhenItsTimeIsUpOrItIsWithdrawn) {
    const SceneObject& panel = Part<UILFGDungeonInvite>("panel");
    LobbyWindows::m_DungeonQueue.m_Invited.Emit({.m_Timer = 2000});
    RunFrames(1);
    // The timer is in milliseconds. After one frame slightly less than 2 seconds are left, and
    // that is cut down to 1.
    EXPECT_EQ(TextOf(Part<UILFGDungeonInvite>("timer")), "1'");
    RunFor(2.1f);
    EXPECT_FALSE(panel.IsActive());

    LobbyWindows::m_DungeonQueue.m_Invited.Emit({.m_Timer = 9000});
    // Nine seconds would still be running, so only the withdrawal can explain the closed panel one
    // frame later.
    LobbyWindows::m_QueueInviteWithdrawn.Emit();
    RunFrames(1);
    EXPECT_FALSE(panel.IsActive());
}

// The lobby tells a new login again whether it still queues.
TEST_F(SocialWindowsTest, TheQueuesTheWaitForAGroupAndTheBannerOfARunEndWhenThePlayerLeavesTheWorld) {
    LobbyWindows::m_DungeonQueue.m_MembersChanged.Emit({1, -1, -1});
    LobbyWindows::m_BattlegroundQueue.m_MembersChanged.Emit({1, -1});
    FindFirst<UISubscribDungeon>()->SubscribDungeonExtern();
    FindFirst<UIDungeonFinisher>()->Show(true);
    RunFrames(1);
    SceneObject* const shown[] = {&Part<UILFGDungeon>("queue"), &Part<UILFGBattleground>("panel"),
                                  &Part<UISubscribDungeon>("waiting"), &Part<UIDungeonFinisher>("finisher")};
    // Stops here if a part never appeared, since the checks after leaving would then pass without
    // proving anything.
    for (const SceneObject* part : shown) ASSERT_TRUE(part->IsActive()) << part->Name();

    LobbyWindows::m_WorldLeft.Emit();
    // No frame runs between the signal and these checks, so each part must close while the signal
    // is being handled.
    for (const SceneObject* part : shown) EXPECT_FALSE(part->IsActive()) << part->Name();
    EXPECT_TRUE(Part<UISubscribDungeon>("join").GetComponent<Button>()->IsInteractable());
}

TEST_F(SocialWindowsTest, TheBannerCountsOneASecondHoweverOftenItIsShown) {
    // Three calls must not start three counters. Counting once a second gives 2 after 2.5 seconds,
    // where three counters together would reach 6.
    for (int i = 0; i < 3; ++i) FindFirst<UIDungeonFinisher>()->Show(true);
    RunFor(2.5f);
    EXPECT_EQ(TextOf(Part<UIDungeonFinisher>("seconds")), "2");
}

TEST_F(SocialWindowsTest, TheRecapWritesItsShareAndItsTime) {
    const auto total = [](const char* name) {
        return TextOf(*Extensions::FindRecursively(Part<UIDungeonRecap>(name), "value"));
    };
    m_Hero.m_Server->TargetUpdateDungeonEndUI({},
                                              {.m_TotalMobKillByPlayer = 7, .m_TotalMobKill = 9, .m_TotalTime = 125});
    Sync();
    // 7 of 9 is 77.7 percent and is cut, not rounded. 125 seconds are 2 minutes and 5 seconds,
    // written without a leading zero.
    EXPECT_EQ(total("kills"), "7 77%");
    EXPECT_EQ(total("time"), "2\"5");

    // Twenty recaps arrive with zero totals. The share must then read 0% and not come from a
    // division by zero.
    m_Hero.m_Server->TargetUpdateDungeonEndUI(std::vector<ElementPlayerRecap>(20), {});
    Sync();
    EXPECT_EQ(total("kills"), "0 0%");
}

TEST_F(SocialWindowsTest, ACardWithoutAnOfferIsEmptyAndWildIndicesAreIgnored) {
    SyncListDungeonRewardItem& offers = m_Hero.m_Server->ListDungeonRewardItem();
    for (int i = 0; i < 2; ++i) offers.Add({.m_Id = 60000, .m_Attack = 5, .m_AttackBonus = -3});
    Sync();
    SceneObject& card = Part<UIDungeonItemReward>("offer1");
    SceneObject& bonus = *Extensions::FindRecursively(card, "bonus");
    EXPECT_EQ(TextOf(bonus), "-3");

    offers.RemoveAt(1);
    // Offer 1 has just been removed, so a choice that names it must not open the confirmation.
    m_Hero.m_Server->TargetShowRewardChoice(1, 0, 0);
    Sync();
    EXPECT_EQ(TextOf(bonus), "");
    EXPECT_FALSE(card.GetComponent<UIDungeonRewardItemContainer>()->m_Button->IsInteractable());
    EXPECT_FALSE(Part<UIDungeonItemReward>("confirmation").IsActive());

    // Offer 0 exists, so the confirmation opens. Index 99 matches nothing, and the part for the
    // replaced item stays hidden.
    m_Hero.m_Server->TargetShowRewardChoice(0, 99, 0);
    Sync();
    EXPECT_TRUE(Part<UIDungeonItemReward>("confirmation").IsActive());
    EXPECT_FALSE(Part<UIDungeonItemReward>("replaced").IsActive());
}

TEST_F(SocialWindowsTest, BubblesAndTheFloatingLineGoInTheirTime) {
    const WallClock::TimePoint start = WallClock::UtcNow();
    WallClock::Freeze(start);
    Entity::AddFloatingText("Too far", 1, 0, 0, 2);
    m_Hero.m_Server->TargetInfoBubble(7, "Unknown", "kind");
    Sync();
    SceneObject& line = FindFirst<UIInfoFloatingText>()->Object();
    EXPECT_EQ(TextOf(line), "Too far");
    const Ref<UIInfoBubbleElement> bubble = FindFirst<UIInfoBubbleElement>();
    ASSERT_TRUE(bubble);

    // The frozen wall clock does not move with the frames, so it is set forward by hand while
    // RunFor passes the frame time. Both are needed before the line and the bubble are checked.
    WallClock::Freeze(start + std::chrono::seconds(2));
    RunFor(7);
    EXPECT_EQ(TextOf(line), "");
    // A Ref turns false once its object is destroyed, so this shows that the bubble is gone and
    // not merely hidden.
    EXPECT_FALSE(bubble);
}

}  // namespace
}  // namespace ebrin
