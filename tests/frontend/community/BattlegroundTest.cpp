/*
 * Sends queue events to the arena invitation and checks its countdown, its accept button and its
 * hiding.
 */
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/lobby/LobbyWindows.h"
#include "tests/support/HudTest.h"

namespace ebrin {
namespace {

using BattlegroundInvitation = HudTest;

TEST_F(BattlegroundInvitation, CountsDownAndIsNotForTheDead) {
    m_Packed.LoadInterface();
    auto [server, hero] = SpawnHero();
    const Ref<SceneObject> panel = Named("ArenaInvite")->Child(0);
    const Ref<Button> accept = panel->FindDescendant("accept")->GetComponent<Button>();

    LobbyWindows::m_BattlegroundQueue.m_Invited.Emit({.m_LFGType = 1, .m_Timer = 30'000});
    RunFrames(1);
    // One frame has already passed, and the rest of the 30'000 milliseconds is cut to whole
    // seconds: 29.
    EXPECT_EQ(panel->FindDescendant("timer")->GetComponent<Text>()->GetText(), "29'");
    EXPECT_TRUE(accept->IsInteractable());

    server->m_Health = 0;
    Sync();
    EXPECT_FALSE(accept->IsInteractable());

    LobbyWindows::m_QueueInviteWithdrawn.Emit();
    RunFrames(1);
    EXPECT_FALSE(panel->IsActive());

    // This invitation runs out within the ten frames, so the panel hides without a withdrawal.
    LobbyWindows::m_BattlegroundQueue.m_Invited.Emit({.m_LFGType = 1, .m_Timer = 100});
    RunFrames(10);
    EXPECT_FALSE(panel->IsActive());
}

}  // namespace
}  // namespace ebrin
