/*
 * Sends guild updates from the server's player to the guild window and reads back what the rows
 * show. The fixture opens the window once, and List then replaces its members and condenses the
 * rows into one string. The second test goes on from a row's button to the action panel and
 * compares the commands that leave the client.
 */
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "frontend/guild/UIGuildActionPannel.h"
#include "frontend/guild/UIGuildPanel.h"
#include "frontend/guild/UIGuildSlot.h"
#include "hud/registry/UIUtils.h"
#include "tests/support/HudTest.h"

namespace ebrin {
namespace {

class GuildWindow : public HudTest {
protected:
    using enum eGuildRanks;

    void SetUp() override {
        HudTest::SetUp();
        m_Packed.LoadInterface();
        m_Server = SpawnHero().m_Server;
        UIUtils::m_UIGuildPanel->Show();
    }

    static GuildMember Mate(std::uint64_t id, const char* name, eGuildRanks rank) {
        return {id, name, 0, 1, true, rank};
    }
    static auto Rows() { return UIUtils::m_UIGuildPanel->Object().GetComponentsInChildren<UIGuildSlot>(); }

    /// The names that are then listed, with a star where the row can be managed.
    std::string List(const NullableArray<GuildMember>& members, eGuildRanks ownRank) {
        // The player's own rank travels apart from the member list, as a plain byte, so a test can
        // send one that disagrees with the list or that has no name.
        m_Server->TargetSendGuildUpdate(members, "Owls", static_cast<std::uint8_t>(ownRank));
        Sync();
        std::string listed;
        for (const Ref<UIGuildSlot>& row : Rows()) {
            listed +=
                row->m_FriendSlotName->GetText() + (row->m_OpenGuildActionPanelButton->IsInteractable() ? "* " : " ");
        }
        return listed;
    }

    Ref<Player> m_Server;
};

TEST_F(GuildWindow, ListsByRankAndLetsOnlyTheMasterManageOthers) {
    const UIGuildPanel& window = *UIUtils::m_UIGuildPanel;
    const GuildMember zed = Mate(9, "Zed", Member), ann = Mate(5, "Ann", Member), boss = Mate(7, "Boss", Master);

    // Equal ranks keep the order in which they were sent: Zed stays before Ann, whom either the id
    // or the name would put first.
    EXPECT_EQ(List({zed, ann, Mate(kHeroId, "Hero", Master)}, Master), "Hero* Zed* Ann* ");
    EXPECT_EQ(List({zed, Mate(kHeroId, "Hero", Officer), boss}, Officer), "Boss Hero* Zed ");
    EXPECT_TRUE(window.CanAddMember());
    // Rank 9 sorts behind the master and gives no rights, neither to manage rows nor to add
    // members.
    EXPECT_EQ(List({Mate(3, "Odd", eGuildRanks{9}), boss}, eGuildRanks{9}), "Boss Odd ");
    EXPECT_FALSE(window.CanAddMember());
    EXPECT_EQ(List({}, Master), "");
    EXPECT_FALSE(window.CanAddMember());
}

TEST_F(GuildWindow, ActsOnTheMemberShownAndSendsNoUnchangedRank) {
    List({Mate(kHeroId, "Hero", Master), Mate(5, "A", Officer), Mate(6, "B", Member)}, Master);
    // The same panel is opened on an officer, then on a plain member. A rank left over from the
    // first would count as a change for the second and be sent.
    for (const int row : {1, 2}) {
        Click(Rows()[row]->m_OpenGuildActionPanelButton->Object());
        ASSERT_TRUE(UIUtils::m_UIGuildActionPannel->Object().IsActive());
        UIUtils::m_UIGuildActionPannel->RankValidate();
    }
    EXPECT_EQ(TakeCommands(), Commands{});

    // The update puts B into the row that A had while the panel is open on A. The command must
    // still be for A: its last byte, 41, is the ASCII code of that letter.
    Click(Rows()[1]->m_OpenGuildActionPanelButton->Object());
    List({Mate(kHeroId, "Hero", Master), Mate(6, "B", Officer)}, Master);
    UIUtils::m_UIGuildActionPannel->LeaveValidate();
    EXPECT_EQ(TakeCommands(), Commands{"CmdLeaveGuild 020041"});
}

}  // namespace
}  // namespace ebrin
