/*
 * Checks the help window and its hint bubble with tables sent by a server. Category tables go
 * through TargetSendFaqCategories and then TargetBuildTreeAt, while hints need both a trigger
 * table and a text table before a level change can show one. Sync delivers each change, and
 * TakeHint reads the bubble and closes it, so that each reading sees only what the latest change
 * brought up.
 */
#include "engine/ui/graphics/Text.h"
#include "hud/registry/UIUtils.h"
#include "tests/support/HudTest.h"
#include "tests/support/TestLog.h"
#include "tutorial/help/FaqEntries.h"
#include "tutorial/help/HelpTables.h"
#include "tutorial/help/UIFaq.h"

namespace ebrin {
namespace {

class HelpTest : public HudTest {
protected:
    HelpTest() { m_Packed.LoadInterface(); }

    static SceneObject& Part(std::string_view name) { return *UIUtils::m_UIFaq->Object().FindDescendant(name); }

    /// Empty while the bubble is hidden. Hides it again.
    static std::string TakeHint() {
        const Ref<SceneObject> hint = Named("HelpHint");
        std::string text = hint->IsActive() ? hint->FindDescendant("text")->GetComponent<Text>()->GetText() : "";
        UIUtils::m_UIFaq->CloseHintCarboner();
        return text;
    }

    static ServerScriptableTutoTrigger AtLevel(int id, const char* level, int hint, int count) {
        return {.m_TriggerId = id, .m_TriggerData0 = level, .m_TriggerTutoId = hint, .m_TriggerCount = count};
    }
};

TEST_F(HelpTest, BrokenTablesLeaveTheOldOnesAndLoopsAreCut) {
    TestLog::Allow("is refused");
    TestLog::Allow("unknown parent");
    const auto [server, hero] = SpawnHero();
    const auto send = [&, &server = server](const NullableArray<ServerScriptableFaqCategory>& categories) {
        server->TargetSendFaqCategories(categories);
        server->TargetBuildTreeAt();
        Sync();
    };
    const auto& tree = HelpTables::m_Current.m_ScriptableFaqTree;

    // Each pair is an id and its parent, so 1, 2 and 3 form a closed loop: 1 is under 3, 3 under 2
    // and 2 under 1. This table is kept, but with the loop cut.
    send({{1, 3}, {2, 1}, {3, 2}});
    // 70000 is 65536 above 4464, so the two ids would be equal if cut to sixteen bits.
    send({{4464, 0}, {70000, 0}});
    send({});
    send({{1, 0}, {2, 9}});
    EXPECT_EQ(TestLog::Count("is refused"), 2);
    ASSERT_TRUE(tree);
    // Only the first table has a category 3, so finding it shows that no later one took over. Its
    // empty list shows where the loop was cut: category 1 would have been its child.
    EXPECT_TRUE(ScriptableFaqCategoryTree::FindCategoryIn(*tree, 3)->m_Categories.empty());
    EXPECT_EQ(ScriptableFaqCategoryTree::FindCategoryIn(*tree, 4), nullptr);

    // An array that is present but has no entries is accepted, unlike the broken tables above: the
    // window opens with no category and no way back.
    send(NullableArray<ServerScriptableFaqCategory>::Empty());
    UIUtils::m_UIFaq->ShowCarbonerPopup();
    EXPECT_TRUE(UIUtils::m_UIFaq->m_IsCategoryPanelDisplayed());
    EXPECT_FALSE(Part("entries").GetComponentInChildren<UIFaqCategory>());
    EXPECT_FALSE(Part("back").IsActive());
}

TEST_F(HelpTest, LevelHintsAreTheLocalPlayersAndAUsedUpOneHidesNoOther) {
    TestLog::Allow("There is no help article 77");
    const auto [server, hero] = SpawnHero();
    const auto [stranger, seen] = SpawnOtherPlayer(9);
    Utils::SetLanguage(Local::ES);
    // Each trigger may fire once. Hint 1 has a Spanish text, hint 2 has an empty one and falls
    // back to "three", and hint 3 names article 77, which does not exist.
    server->TargetSendTutoTrigger({AtLevel(1, "2", 1, 1), AtLevel(2, "3", 2, 1), AtLevel(3, "4", 3, 1)});
    server->TargetSendTutoFaq({{1, 0, "two", "dos"}, {2, 0, "three", ""}, {3, 77, "four"}}, Local::EN);
    const auto hintAt = [&](Player& player, std::uint8_t level) {
        player.m_Level = level;
        Sync();
        return TakeHint();
    };
    Sync();

    EXPECT_EQ(hintAt(*stranger, 2), "");
    EXPECT_EQ(hintAt(*server, 2), "dos");
    EXPECT_EQ(hintAt(*server, 3), "three");
    // Level 2 again shows nothing, as its single use is spent, though level 3 was not affected by
    // that.
    EXPECT_EQ(hintAt(*server, 2), "");
    EXPECT_EQ(hintAt(*server, 4), "");
}

TEST_F(HelpTest, AMessageIsLiftedOnceAndALogoutClosesItWithoutItsCallback) {
    const auto [server, hero] = SpawnHero();
    Sync();
    const Ref<UIFaq> window = UIUtils::m_UIFaq.Get();
    int closings = 0;
    window->ShowCarbonerPopupWithText("One", "", nullptr);
    const Ref<SceneObject> layer = window->Object().Parent();
    window->ShowCarbonerPopupWithText("Two", "", [&] { ++closings; });
    // The same parent after the second message shows that the window was not lifted into another
    // layer again.
    EXPECT_TRUE(window->Object().Parent() == layer);
    window->CloseCarboner();
    EXPECT_EQ(closings, 1);

    window->ShowCarbonerPopupWithText("Three", "", [&] { ++closings; });
    RunFrames();
    Unspawn(server);
    Sync();
    EXPECT_FALSE(window->m_IsArticlePanelDisplayed());
    // Still 1: the logout closed the third message, but its callback did not run.
    EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace ebrin
