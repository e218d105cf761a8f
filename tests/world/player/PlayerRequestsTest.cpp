/*
 * Sends drag-and-drop messages and chat lines to the client's player and compares the commands
 * that come out, byte for byte. Item and skill drops end in commands to the server, whereas
 * shortcut drops change a bar found through WorldNotices and are saved to a cache file. Chat lines
 * go out as commands after cleaning and pacing, and come back through notices to whoever
 * subscribes. Taking the commands clears them, so each check covers a single action.
 */
#include "foundation/cache/CacheFile.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/TestLog.h"
#include "world/WorldNotices.h"
#include "world/chat/Chat.h"
#include "world/spells/SpellVisual.h"

namespace ebrin {
namespace {

using PlayerRequests = PlayerTest;
using Lines = std::vector<std::string>;

// Stands in for the shortcut bar on screen: it lends out its entries and counts the change
// notices.
struct ShortCutBar : Component, IShortCutBar {
    std::vector<ShortCutBarEntry>& ShortCuts() override { return m_Entries; }
    void OnShortCutsChanged() override { ++m_Changes; }

    // Two blank entries, not one entry made from 2, so the valid slots are 0 and 1.
    std::vector<ShortCutBarEntry> m_Entries{2};
    int m_Changes = 0;
};

TEST_F(PlayerRequests, DropsBecomeCommands) {
    const auto passive = std::make_shared<SpellVisual>();
    passive->m_Id = 5;
    // A passive spell cannot be put on the bar; the drop of skills entry 1 below depends on this.
    passive->m_Passive = 1;
    SpellVisual::AddSpellVisualToSpell(passive);

    const Ref<Player> hero = SpawnHero([](Player& player) {
                                 player.m_Inventory.Add(MakeItem(9, 32));
                                 player.m_Skills.Add({.m_Id = 4});
                                 player.m_Skills.Add({.m_Id = 5});
                                 player.SkillBar().Set(5, {SkillBarTypeReference::ItemInventory, 9});
                             }).m_Client;
    // A message name joins source and target kind, and the move holds their indexes. Bag index n
    // travels as slot 30 + n in zigzag form: 3 becomes 33, sent as 42, and 7 becomes 37, sent as
    // 4a. A bar command holds the slot, the entry type and a two-byte id, low byte first, so
    // 01020900 puts item 9 on slot 1. Moving entry 5 to 7 takes two commands: 5 receives the blank
    // from 7, then 7 receives item 9. The rows without commands have an index out of range, a
    // passive skill or an unsupported pair.
    const std::tuple<std::string, SlotMove, Lines> drops[] = {
        {"InventorySlot_InventorySlot", {3, 7}, {"CmdSwapItemFromBagToBag 424a"}},
        {"InventorySlot_EquipmentSlot", {2, 4}, {"CmdSwapItemFromBagToEquipment 4014"}},
        {"InventorySlot_ItemTradeSlot", {2, 1}, {"CmdSwapItemFromBagToTradeSlot 4002"}},
        {"ItemTradeSlot_ItemTradeSlot", {2, 1}, {"CmdSwapTradeSlotToTradeSlot 0402"}},
        {"ItemTradeSlot_InventorySlot", {1, 2}, {"CmdSwapTradeSlotToBag 0240"}},
        {"InventorySlot_SkillbarSlot", {2, 1}, {"CmdUpdateSkillItemBar 01020900"}},
        {"InventorySlot_ItembarSlot", {0, 6}, {"CmdUpdateSkillItemBar 06020000"}},
        {"ItembarSlot_ItembarSlot", {5, 7}, {"CmdUpdateSkillItemBar 05000000", "CmdUpdateSkillItemBar 07020900"}},
        {"SkillsSlot_SkillbarSlot", {0, 2}, {"CmdUpdateSkillItemBar 02010400"}},
        {"ItembarSlot_InventorySlot", {5, 0}, {"CmdUpdateSkillItemBar 05000000"}},
        {"InventorySlot_SkillbarSlot", {-1, 1}, {}},
        {"SkillbarSlot_SkillbarSlot", {0, 10}, {}},
        {"SkillsSlot_SkillbarSlot", {1, 0}, {}},
        {"SkillsSlot_SkillbarSlot", {2, 0}, {}},
        {"EquipmentSlot_SkillbarSlot", {0, 0}, {}},
    };
    for (const auto& [kinds, move, commands] : drops) {
        hero->Object().SendMessage("OnDragAndDrop_" + kinds, move);
        EXPECT_EQ(TakeCommands(), commands) << kinds;
    }
    hero->Object().SendMessage("OnDragAndClear_SkillbarSlot", 3);
    EXPECT_EQ(TakeCommands(), Lines{"CmdUpdateSkillItemBar 03000000"});
}

TEST_F(PlayerRequests, ShortCutsAreRearrangedAndSaved) {
    SceneObject& hero = SpawnHero().m_Client->Object();
    // No bar is registered yet, so this has to pass without effect.
    hero.SendMessage("OnDragAndClear_ShortCutBarSlot", 0);

    const Ref<ShortCutBar> bar = SceneObject::Create("Bar")->AddComponent<ShortCutBar>();
    WorldNotices::m_ShortCutBar.Set(bar.Get());
    hero.SendMessage("OnDragAndDrop_ShortCutMenuSlot_ShortCutBarSlot", SlotMove{3, 0});
    hero.SendMessage("OnDragAndDrop_ShortCutBarSlot_ShortCutBarSlot", SlotMove{0, 1});
    // Menu entry 3 was put on slot 0 and then moved to slot 1, which makes two changes.
    EXPECT_EQ(bar->m_Entries[1].m_ShortCutType, ShortCutBarTypeReference::Guild);

    hero.SendMessage("OnDragAndClear_ShortCutBarSlot", 1);
    // Menu entry 11 and bar slot 2 do not exist. Neither drop may count as a change, so the total
    // stops at 3 with the clearing above.
    hero.SendMessage("OnDragAndDrop_ShortCutMenuSlot_ShortCutBarSlot", SlotMove{11, 0});
    hero.SendMessage("OnDragAndDrop_ShortCutBarSlot_ShortCutBarSlot", SlotMove{0, 2});
    EXPECT_EQ(bar->m_Changes, 3);

    std::vector<ShortCutBarEntry> saved;
    ASSERT_TRUE(UIUtils::LoadCacheFile(saved, "shortcuts"));
    // Clearing sets the type to Max but leaves the 3 from the menu, so a cleared entry differs
    // from one that was left blank.
    EXPECT_EQ(saved, (std::vector<ShortCutBarEntry>{{}, {ShortCutBarTypeReference::Max, 3}}));
}

TEST_F(PlayerRequests, ChatSendsOneCleanLineASecond) {
    Lines shown;
    std::vector<int> spotlights;
    const Subscription window =
        WorldNotices::m_ChatLine.Subscribe([&](auto& line) { shown.push_back(line.m_Message); });
    const Subscription tutorial =
        WorldNotices::m_TutorialPartRequested.Subscribe([&](int part) { spotlights.push_back(part); });

    const WallClock::TimePoint start = WallClock::UtcNow();
    // The clock stands still between submissions, so the one-second limit is tested against exact
    // times.
    WallClock::Freeze(start);
    auto [server, hero] = SpawnHero();
    const auto type = [&, chat = hero->m_Chat](int atMilliseconds, const char* text, eAdminLevel level = {}) {
        WallClock::Freeze(start + std::chrono::milliseconds(atMilliseconds));
        chat->OnSubmit(eChatFilters::General, text, level);
        return TakeCommands();
    };

    // Blank text and the tutorial commands send nothing, and they do not use up the allowance
    // either: the line at 2000 goes out half a second later.
    for (const char* text : {"   ", "/tuto", "/tuto 12 x"}) EXPECT_EQ(type(1500, text), Lines());
    EXPECT_EQ(spotlights, std::vector{12});
    // The characters < = [ ] > are stripped, leaving "ab". 0300 is its length plus one, low byte
    // first, and 61 62 are the letters.
    EXPECT_EQ(type(2000, "<a=[b]>"), Lines{"CmdMessage 0303006162"});
    // Refused, 0.9 s after the last line. The refusal does not restart the wait, since 3100 is
    // accepted 1.1 s after 2000.
    EXPECT_EQ(type(2900, "a"), Lines());
    // An administrator's text is sent as typed, markup included.
    EXPECT_EQ(type(3100, "<", eAdminLevel::Admin), Lines{"CmdMessage 0302003c"});
    // Starting with "/tuto" is not enough to be the tutorial command; this goes out as ordinary
    // chat.
    EXPECT_EQ(type(5000, "/tutorial").size(), 1u);
    // The time since the last line is now negative, and waiting for the clock to catch up would
    // silence the player for over a minute.
    EXPECT_EQ(type(-60'000, "the clock was set back").size(), 1u);

    server->m_Chat->RpcMsgLocal("hello");
    server->m_Chat->TargetChatMsg("psst", eChatFilters::Private);
    Deliver();
    // The typed lines are not among the three: they are sent, not shown locally. RpcMsgLocal puts
    // the speaker's name in front, while TargetChatMsg leaves the text as it is.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].starts_with("(Server): "));
    EXPECT_EQ(shown[1], "Hero: hello");
    EXPECT_EQ(shown[2], "psst");
}

TEST(ChatWithoutALink, KeepsItsLinesToItself) {
    int shown = 0;
    const Subscription window = WorldNotices::m_ChatLine.Subscribe([&](auto&) { ++shown; });
    // No client is running here, so the line is dropped and a warning logged instead of reaching
    // the window.
    Chat::AddMessage({"lost", eChatFilters::General});
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(TestLog::Count("function 'Chat::AddMessage' called on server"), 1);
}

}  // namespace
}  // namespace ebrin
