/*
 * Checks the rules that the game's record types keep: how views share one block of words, which
 * slots an item fits, how prices and party members are looked up, and what counts as equal. Most
 * cases build a value and query it directly. The stamp test also sets the network clock, and the
 * visual id test adds an entry to the shared item catalogue.
 */
#include <gtest/gtest.h>

#include "engine/scene/format/Bind.h"
#include "foundation/catalogues/ClientScriptableItem.h"
#include "foundation/records/Aura.h"
#include "foundation/records/EquipmentSlots.h"
#include "foundation/records/Look.h"
#include "foundation/records/Party.h"
#include "foundation/records/Prices.h"
#include "foundation/records/Quest.h"
#include "foundation/records/Social.h"
#include "foundation/text/Language.h"
#include "tests/support/MapLinkTest.h"
#include "tests/support/TestLog.h"
#include "tests/support/WorldTest.h"

namespace ebrin {

TEST(Overlay, ViewsShareTheirLeadingWords) {
    ItemDatas datas = ItemEquipmentData{.m_Tier = 5, .m_BonusAttackPct = 7, .m_CurrentVisualID = 9};
    // Writes just the words that BoxData has. Word 0 goes from 5 to 42, while 7 in word 1 and 9 in
    // word 13 stay.
    datas.Set(BoxData{42});

    EXPECT_EQ(datas.As<ConsumableData>().m_TriggerSpellID, 42);
    EXPECT_EQ(datas.As<ItemData>(), (ItemData{.m_Data0 = 42, .m_Data1 = 7, .m_Data13 = 9}));
}

TEST(Overlay, ContentWritesItAsAView) {
    InlineContent assets;
    BindContext context(assets);
    EffectAddAura effect;
    Bind(effect, DataNode::FromJson(R"({"m_AuraInfo": {"AuraOverTime": {"m_TickInterval": 1500, "m_Amount": 4}}})"),
         context);

    // Fields fill the words in order, and words that the content does not mention are zero.
    EXPECT_EQ(effect.m_AuraInfo.m_Words, (std::array{1500, 4, 0, 0, 0, 0}));
    // A view that exists for items is still an error here, because it does not belong to aura
    // data.
    EXPECT_THROW(Bind(effect.m_AuraInfo, DataNode::FromJson(R"({"BoxData": {}})"), context), ContentError);
}

TEST(Item, SlotsSplitIntoClothesEquipmentWeaponsAndBag) {
    // One letter for each test that holds: n no slot, c clothes, e equipment, w equipment with
    // weapons counted, b bag.
    const auto places = [](std::int16_t slot) {
        const Item item{.m_Slot = slot};
        return std::string(item.IsNotInASlot() ? "n" : "") + (item.IsInEquipmentClothesSlot() ? "c" : "") +
               (item.IsInEquipmentSlot(false) ? "e" : "") + (item.IsInEquipmentSlot(true) ? "w" : "") +
               (item.IsInBagSlot() ? "b" : "");
    };
    // The values sit on the edges of the ranges. Passing true extends equipment from slot 16 to
    // 19, and slots 20 and 29 belong to no group.
    const std::pair<std::int16_t, const char*> cases[] = {{-1, "n"}, {0, "c"},  {5, "c"}, {6, "ew"}, {16, "ew"},
                                                          {17, "w"}, {19, "w"}, {20, ""}, {29, ""},  {30, "b"}};
    for (const auto& [slot, expected] : cases) EXPECT_EQ(places(slot), expected) << slot;
}

TEST(Item, ItsTypeBitsDecideWhereItIsWorn) {
    using enum eItemTypeFlags;
    // Order matters when several bits are set: head wins over cloak, and bow over sword. A sword
    // bit without the weapon bit gives no slot, and a ring may go in either of two.
    const std::pair<eItemTypeFlags, std::vector<int>> cases[] = {
        {EquipmentHead | EquipmentCloack, {13}},
        {EquipmentFeet, {6}},
        {EquipmentClothesFeet, {2}},
        {EquipmentRing, {10, 11}},
        {EquipmentCloack, {14}},
        {EquipmentWeapon | EquipmentWeaponSword, {17}},
        {EquipmentWeapon | EquipmentWeaponSword | EquipmentWeaponBow, {18}},
        {EquipmentWeapon, {19}},
        {EquipmentWeaponSword, {}},
        {Consumable, {}},
    };
    for (const auto& [type, expected] : cases) {
        std::vector<int> slots;
        for (const auto position : Utils::GetEquipmentSlotPositionFromItem({.m_Type = type}))
            slots.push_back(ToUnderlying(position));
        EXPECT_EQ(slots, expected) << ToUnderlying(type);
    }
}

TEST(Item, UpgradesStopFourTiersAboveTheBase) {
    const auto canUpgrade = [](int tier, int base) {
        return Item{.m_Datas = ItemEquipmentData{.m_Tier = tier, .m_BaseTier = base}}.CanUpgrade();
    };
    EXPECT_TRUE(canUpgrade(5, 2));
    EXPECT_FALSE(canUpgrade(6, 2));
    // In 32 bits this difference would wrap to -1 and pass as a small gap.
    EXPECT_FALSE(canUpgrade(INT32_MAX, INT32_MIN));
}

TEST(Item, ANegativeVisualIdNeverWrapsToACatalogueEntry) {
    const auto visual = std::make_shared<ClientScriptableItem>();
    // 65535 is what -1 becomes when cut to 16 bits, so this entry would be found by mistake if the
    // id were narrowed before the check.
    visual->m_Id = UINT16_MAX;
    ClientScriptableItem::AddClientScriptableItem(visual);

    EXPECT_EQ(Item{.m_ItemVisualId = UINT16_MAX}.ClientTemplate(), visual);
    EXPECT_FALSE((Item{.m_Id = 12, .m_ItemVisualId = -1}.icon()));
    EXPECT_EQ(TestLog::Count("<---- NO CLIENTTEMPLATE FOR ITEM 12 ---->"), 1);
}

using Stamps = MapLinkTest;

TEST_F(Stamps, CountDownInNetworkTime) {
    const Skill skill{.m_CastTimeEnd = 106, .m_CooldownEnd = 112};
    Aura aura{.m_DurationBegin = 100, .m_DurationEnd = 110, .m_NextTick = 107};

    SetNetworkTime(105);
    EXPECT_TRUE(skill.IsCasting());
    EXPECT_FALSE(skill.IsReady());
    EXPECT_FLOAT_EQ(aura.DurationRemaining(), 5);
    EXPECT_FLOAT_EQ(aura.NextTickRemaining(), 2);

    SetNetworkTime(112);
    // The cast ended 6 seconds ago, yet the remainder stops at 0. The skill is ready at the very
    // second its cooldown ends.
    EXPECT_EQ(skill.CastTimeRemaining(), 0);
    EXPECT_TRUE(skill.IsReady());
    EXPECT_EQ(aura.DurationRemaining(), 0);
    // The share is not clamped as the seconds are: (110 - 112) / (110 - 100) = -0.2.
    EXPECT_FLOAT_EQ(aura.DurationRemainingPct(), -0.2f);
    aura.m_Passive = true;
    // A passive aura reports -1 whatever its stamps say.
    EXPECT_EQ(aura.DurationRemaining(), -1);
}

TEST(ItemPrices, MatchByKindAndValueWhateverTheSymbol) {
    const ScriptableCurrency honour{eCurrencyType::Currency, 1, "H"};
    const ScriptableCurrency item3{eCurrencyType::Item, 3};
    const ItemPrices prices{{{item3, 30000}, {honour, 5}}};

    // The stored price has the symbol "H", which plays no part in the match.
    EXPECT_EQ(prices.GetPriceForCurrency(eCurrency::Honor), 5u);
    EXPECT_FALSE(prices.HasCurrency(eCurrency::TovraCoin));
    // Amounts are kept in 16 bits: 3 * 30000 = 90000, and 90000 - 65536 = 24464.
    EXPECT_EQ(prices.GetPricesForAmout(3).GetPriceForScriptableCurrency(item3), 24464u);
    // A price in another currency becomes an empty entry instead of being removed, so honour keeps
    // its position.
    EXPECT_EQ(prices.GetPricesForAmout(2, eCurrency::Honor), (ItemPrices{{ItemPrice{}, {honour, 10}}}));
    EXPECT_EQ(ItemShop().GetPriceOfCurrency(), 0u);
}

TEST(Party, IsFullAtEightWhateverItsCapacity) {
    Party party = Party::Create(20, false);
    EXPECT_FALSE(party.m_Members.IsNull());
    for (std::uint32_t id = 1; id <= 8; ++id) party.AddMember({id, "Member" + std::to_string(id)});
    EXPECT_TRUE(party.IsFull());
    EXPECT_FALSE(party.CanInvite(1));

    party.RemoveMember(3);
    // Removing an id that is not in the party changes nothing.
    party.RemoveMember(99);
    EXPECT_TRUE(party.CanInvite(1));
    // Member 3 has left and may no longer invite, although there is room again.
    EXPECT_FALSE(party.CanInvite(3));
    // Removal closes the gap: members 1, 2 and 4 now have the indices 0, 1 and 2.
    EXPECT_EQ(party.GetMemberIndex("Member4"), 2);
    EXPECT_EQ(party.GetMemberIndex("member4"), -1);
}

TEST(Records, SomeCompareByIdentityOnly) {
    EXPECT_EQ((Quest{.m_Id = 4, .m_Level = 1}), (Quest{.m_Id = 4, .m_Level = 2}));
    // Equality looks at the id alone, so a change of level is seen just through FieldsEqual.
    EXPECT_FALSE(FieldsEqual(Quest{.m_Id = 4, .m_Level = 1}, Quest{.m_Id = 4, .m_Level = 2}));
    EXPECT_EQ((FriendStruct{.m_Name = "Ana", .m_IsOnline = true}), FriendStruct{.m_Name = "Ana"});
    EXPECT_NE(FriendStruct{.m_Name = "Ana"}, FriendStruct{.m_Name = "ana"});
}

TEST(PhysicalCharacteristic, UnpacksItsColours) {
    // Each packed value holds two bytes, high byte first: 0x1203 gives 0x12 and 3, 0x4ff gives 4
    // and 255.
    EXPECT_EQ(PhysicalCharacteristic::FromPacked(2, 0x1203, 0x4ff, 5, 6, 7),
              (PhysicalCharacteristic{2, 0x12, 3, 4, 255, 5, 6, 7}));
}

TEST(GossipText, TakesTheFirstTextInTheLanguageAndHasNoFallback) {
    const GossipTextStructList text{{{Local::FR, "Sac"}, {Local::EN, "Bag"}, {Local::EN, "Pouch"}}};
    EXPECT_EQ(text.Localised(), "Bag");
    Utils::SetLanguage(Local::ES);
    // There is no Spanish entry, and neither the French nor the English text steps in.
    EXPECT_EQ(text.Localised(), "");
}

}  // namespace ebrin
