/*
 * Asks a player questions about its bag, equipment, purse, skill bar, experience and quests after
 * filling those lists by hand. Most checks read the server's end directly, so no delivery is
 * needed between a change and the next question. The lists grow as a test goes on, and later
 * answers rest on what earlier steps added. Many cases sit on a boundary: slots outside the bag,
 * missing entries, a zero maximum or an amount too large for a signed number.
 */
#include "foundation/records/Prices.h"
#include "tests/support/PlayerTest.h"

namespace ebrin {
namespace {

using PlayerQueries = PlayerTest;

TEST_F(PlayerQueries, TellWornItemsFromCarriedOnes) {
    constexpr auto kBow = eItemTypeFlags::EquipmentWeapon | eItemTypeFlags::EquipmentWeaponBow;
    const Ref<Player> player = SpawnHero().m_Server;
    // Bag slots start at 30. Two of the four stacks lie there, so the bag counts 2 + 2 = 4, while
    // -1 and 5 are neither in the bag nor worn.
    for (const int slot : {-1, 5, 31, 30}) player->m_Inventory.Add(MakeItem(7, slot, 2, kBow));
    EXPECT_EQ(player->InventoryBagCountAmount(7), 4);
    // The first match in list order, which is the stack in slot 31, not the one in the lowest
    // slot.
    EXPECT_EQ(player->GetInventoryBagIndexByItemID(7), 2);
    // -1 means no slot, so the item that carries slot -1 must not be found by it.
    EXPECT_EQ(player->GetItemIndexOnSlot(-1), -1);
    // An empty slot yields a blank item with id 0, so callers can test the id.
    EXPECT_EQ(player->GetItemOnSlot(32).m_Id, 0);
    EXPECT_EQ(player->GetEquipmentIndexByItemID(7), -1);
    EXPECT_FALSE(player->HasCastWeapon(eWeaponType::Bow) || player->HasCastWeapon(7));

    // The same item now lies in a weapon slot, at list index 4, and counts as worn.
    player->m_Inventory.Add(MakeItem(7, 18, 1, kBow));
    EXPECT_EQ(player->GetIndexOfCastWeapon(eWeaponType::Bow), 4);
    EXPECT_TRUE(player->HasCastWeapon(7));
    EXPECT_EQ(player->InventoryEquipmentList().size(), 1u);

    const auto needing = [&](std::int16_t amount) { return std::vector<Ingredient>{{MakeItem(7, 0), amount}}; };
    // The bag's stacks hold 2 each. Needing 2 does not count as making room; needing 3, more than
    // a single stack holds, does.
    EXPECT_FALSE(player->AvailableSlotIfCraft(needing(2)));
    EXPECT_TRUE(player->AvailableSlotIfCraft(needing(3)));
}

TEST_F(PlayerQueries, FindTheFirstFreeSlot) {
    const Ref<Player> player = SpawnHero([](Player& state) { state.InventorySize() = 3; }).m_Server;
    // A size of 3 gives slots 30 to 32, and the answer counts from 0 at slot 30. Slot 500 changes
    // nothing, and once all three are taken the answer is -1. The items pile up from one round to
    // the next.
    for (const auto& [filled, free] : {std::pair{31, 0}, {500, 0}, {30, 2}, {32, -1}}) {
        player->m_Inventory.Add(MakeItem(1, filled));
        EXPECT_EQ(player->InventoryBagFirstSlotFree(), free);
    }

    const Item ring = MakeItem(2, 30, 1, eItemTypeFlags::Equipment | eItemTypeFlags::EquipmentRing);
    // Rings have two places, 10 and 11. With both filled the answer goes back to 10 instead of
    // reporting none, unlike the bag.
    for (const int slot : {10, 11, 10}) {
        EXPECT_EQ(player->GetFirstInventoryEquipmentSlotEnable(ring), slot);
        player->m_Inventory.Add(MakeItem(2, slot));
    }
    // This item carries no equipment flags, so no slot suits it.
    EXPECT_EQ(player->GetFirstInventoryEquipmentSlotEnable(MakeItem(3, 30)), -1);
}

TEST_F(PlayerQueries, PricesCountCoinsAndWhatIsInTheBag) {
    const Ref<Player> player = SpawnHero([](Player& state) {
                                   state.Currencies().Set(1, 10);
                                   state.m_Inventory.Add(MakeItem(7, 30, 2));
                                   // Worn, so these five do not count: the bag can pay 2 of item 7
                                   // but not 3.
                                   state.m_Inventory.Add(MakeItem(7, 10, 5));
                               }).m_Client;
    const auto affords = [&](eCurrencyType type, std::uint16_t value, std::uint32_t price) {
        return player->HasEnoughtCurrencies({{ItemPrice{{type, value}, price}}});
    };
    EXPECT_TRUE(affords(eCurrencyType::Currency, 1, 10));
    EXPECT_FALSE(affords(eCurrencyType::Currency, 1, 11));
    // Currency 400 lies far beyond the player's list and must read as having none.
    EXPECT_FALSE(affords(eCurrencyType::Currency, 400, 1));
    EXPECT_TRUE(affords(eCurrencyType::Item, 7, 2));
    EXPECT_FALSE(affords(eCurrencyType::Item, 7, 3));
    // Turned into a signed 32-bit number this price would be negative, and any amount would seem
    // enough.
    EXPECT_FALSE(affords(eCurrencyType::Item, 7, 0x8000'0000));
}

TEST_F(PlayerQueries, ReadOnlyTheBarEntriesThatExist) {
    const Ref<Player> player = SpawnOtherPlayer(2).m_Server;
    // This player's bar starts empty, so the list is shorter than a full bar and a query must not
    // read past its end.
    for (std::uint16_t id = 0; id < 3; ++id) player->SkillBar().Add({SkillBarTypeReference::Skill, id});
    EXPECT_TRUE(player->HasSpellInSkillBar(2));
    // Id 0 means no spell, even though entry 0 has the type Skill; id 3 is not on the bar yet.
    EXPECT_FALSE(player->HasSpellInSkillBar(0) || player->HasSpellInSkillBar(3));
    EXPECT_EQ(player->FirstSkillBarSlotEnable(), -1);

    for (std::uint16_t id = 3; id < 6; ++id) player->SkillBar().Add({SkillBarTypeReference::Skill, id});
    // Entry 6 is blank but belongs to the item bar, which starts at entry 5, so it is not offered
    // as a free skill slot.
    player->SkillBar().Add({});
    EXPECT_FALSE(player->HasSpellInSkillBar(5)) << "that entry is on the item bar";
    EXPECT_EQ(player->FirstSkillBarSlotEnable(), -1);
    // Free is judged by type: an entry in the skill part that holds an item may be given to a
    // skill.
    player->SkillBar().Set(4, {SkillBarTypeReference::ItemInventory, 4});
    EXPECT_EQ(player->FirstSkillBarSlotEnable(), 4);
}

TEST_F(PlayerQueries, EachTrackHasItsOwnExperience) {
    const Ref<Player> player = SpawnOtherPlayer(2).m_Server;
    // An entry holds type, level, experience and maximum, in that order.
    player->Experiences().Add({eExperienceType::Lumber, 4, 3, 4});
    EXPECT_EQ(player->ExperiencePercent(), 0) << "there is no normal track";
    EXPECT_EQ(player->GetLevel(eExperienceType::Lumber), 4);
    EXPECT_EQ(player->GetExperienceMax(eExperienceType::Leather), 0u);

    // With a maximum of 0 the share must come out as 0 rather than be divided by zero. With 4 it
    // is 1 / 4.
    player->Experiences().Add({eExperienceType::Normal, 2, 1, 0});
    EXPECT_EQ(player->ExperiencePercent(), 0) << "nor any experience to gain";
    player->Experiences().Set(1, {eExperienceType::Normal, 2, 1, 4});
    EXPECT_EQ(player->ExperiencePercent(), 0.25f);
    EXPECT_EQ(player->GetExperience(eExperienceType::Normal), 1u);
}

TEST_F(PlayerQueries, GatheringFollowsTheBagAndOnlyDailyQuestsRepeat) {
    // The objective of type None has a maximum of 10 and no progress, yet it must not hold the
    // quest back.
    Quest quest{.m_Id = 3};
    quest.m_ObjectifsProgress = {{.m_Type = eQuestObjectiveType::None, .m_ObjectiveMax = 10},
                                 {1, eQuestObjectiveType::GatherItems, 5, 5, {}, 7}};
    const Ref<Player> player = SpawnHero().m_Server;
    player->QuestsInProgress().Add(quest);
    player->m_Inventory.Add(MakeItem(7, 30, 3));
    // The stored progress says 5, but gathering is counted from the bag, which holds 3. Two more
    // make it 5 of 5.
    EXPECT_EQ(quest.GetObjectifProgress(*player, 1), 3);
    EXPECT_FALSE(player->CanCompleteQuestClientSide(3));

    player->m_Inventory.Add(MakeItem(7, 31, 2));
    EXPECT_TRUE(player->CanCompleteQuestClientSide(3));
    EXPECT_FALSE(player->CanCompleteQuestClientSide(4));

    // A quest already completed cannot be completed again unless it is a daily one, which the flag
    // set below shows.
    player->m_QuestsCompleted[3] = {};
    EXPECT_FALSE(player->CanCompleteQuestClientSide(3));
    quest.m_Flag = eQuestFlags::Daily;
    player->QuestsInProgress().Update(0, quest);
    EXPECT_TRUE(player->CanCompleteQuestClientSide(3));

    player->QuestsInProgress().Add({.m_Id = 4, .m_DateTaken = 9});
    player->QuestsInProgress().Add({.m_Id = 5, .m_Flag = eQuestFlags::Daily, .m_DateTaken = 1});
    // Newest first: quest 5 was taken at 1, quest 3 has no date. Quest 4 is the latest of them but
    // not daily. The expected quests carry just an id, so equality does not look at flag or date.
    EXPECT_EQ(player->DailyQuests(), (std::vector<Quest>{{5}, {3}}));
}

TEST(QuestText, TheTitleTakesThePlaceOfEveryName) {
    Quest quest{.m_Title = {{{Local::EN, "Hay"}}}, .m_Resume = {{{Local::EN, "{NAME}, more {NAME}."}}}};
    EXPECT_EQ(quest.ToolTip(), "Hay, more Hay.");
    quest.m_Resume = {{{Local::EN, "No name here."}}};
    EXPECT_EQ(quest.ToolTip(), "No name here.");
}

}  // namespace
}  // namespace ebrin
