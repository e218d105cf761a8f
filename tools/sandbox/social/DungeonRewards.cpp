/*
 * Offers the rewards of a won dungeon run in two rounds, first items and then powers. `Offer`
 * fills the player's item list; taking an item, or crystals instead, empties it and puts up the
 * powers, and choosing a power ends the round. The two lists on the player are the only state, so
 * an empty list means that nothing can be claimed.
 */
#include "sandbox/social/DungeonRewards.h"

#include "foundation/records/Dungeon.h"
#include "sandbox/items/Inventory.h"
#include "sandbox/items/ItemTable.h"
#include "sandbox/map/MapServer.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

// `Offer` adds the items in this order, and the handlers use the client's index on this array too,
// so both must stay in step. The last one sets the crystal reward.
constexpr ItemId kOfferedItems[] = {ItemId::EmberSword, ItemId::Helmet, ItemId::Ring};
constexpr DungeonReward kOfferedPowers[] = {{.m_Type = 1, .m_Id = 6}, {.m_Id = 0}, {.m_Id = 1}};

/// The index of what the player wears where that item would go, or -1.
int WornInPlaceOf(const Player& player, const Item& item) {
    return player.GetItemIndexOnSlot(player.GetFirstInventoryEquipmentSlotEnable(item));
}

DungeonItemReward OfferOf(const Player& player, ItemId id) {
    const Item item = MakeItem(id);
    const ItemEquipmentData stats = item.EquipmentData();
    // The bonuses below are differences from the worn item: an attack of 12 against a worn 9 shows
    // 3, and a better worn item gives a negative number.
    const ItemEquipmentData worn = player.GetItemAtIndex(WornInPlaceOf(player, item)).EquipmentData();
    return {.m_Id = item.m_Id,
            .m_Name = item.m_Name.GetStringForLocal(Local::EN),
            .m_Tier = stats.m_Tier,
            .m_Attack = stats.m_BonusAttack,
            .m_Defense = stats.m_BonusDefense,
            .m_Crit = stats.m_BonusCrit,
            .m_AttackBonus = stats.m_BonusAttack - worn.m_BonusAttack,
            .m_DefenseBonus = stats.m_BonusDefense - worn.m_BonusDefense,
            .m_CritBonus = stats.m_BonusCrit - worn.m_BonusCrit,
            .m_ItemPrice = PriceOf(item)};
}

void OfferPowers(Player& player) {
    // Emptying the items first makes a second claim fail its index or empty check.
    player.ListDungeonRewardItem().Clear();
    player.ListDungeonRewards().Clear();
    for (const DungeonReward& power : kOfferedPowers) player.ListDungeonRewards().Add(power);
}

}  // namespace

REGISTER_TOPIC(DungeonRewards);

DungeonRewards::DungeonRewards(Sandbox& sandbox) {
    MapServer& maps = sandbox.Get<MapServer>();
    // Only previews the choice, with the worn item and its price, or -1 and 0 if that slot is
    // bare. The next handler, one letter apart in name, gives the item.
    maps.On(&Player::CmdChooseItemReward, [](Player& player, int index) {
        if (!player.ListDungeonRewardItem().IsIndex(index)) return;
        const int worn = WornInPlaceOf(player, MakeItem(kOfferedItems[index]));
        player.TargetShowRewardChoice(index, worn, worn < 0 ? 0 : PriceOf(player.m_Inventory[worn]));
    });
    maps.On(&Player::CmdChooseItemRewad, [](Player& player, int index) {
        if (!player.ListDungeonRewardItem().IsIndex(index)) return;
        Inventory::Give(player, MakeItem(kOfferedItems[index]));
        OfferPowers(player);
    });
    maps.On(&Player::CmdChooseCrystalReward, [](Player& player) {
        const std::vector<DungeonItemReward>& offers = player.ListDungeonRewardItem().Elements();
        if (offers.empty()) return;
        // Must come before `OfferPowers`, which clears the list that `offers` refers to.
        Pay(player, offers.back().m_ItemPrice);
        OfferPowers(player);
    });
    maps.On(&Player::CmdLearnSkillOnLevelUp, [](Player& player, int) { player.ListDungeonRewards().Clear(); });

    sandbox.AddCommand("dungeon offer", "offers the items of a run that was won",
                       [&maps](Arguments&) { Offer(maps.Current().As<Player>()); });
}

void DungeonRewards::Offer(Player& player) {
    // Cleared first, so that repeating the command replaces the offer instead of lengthening it.
    player.ListDungeonRewardItem().Clear();
    for (const ItemId id : kOfferedItems) player.ListDungeonRewardItem().Add(OfferOf(player, id));
}

void DungeonRewards::Pay(Player& player, std::uint32_t crystals) {
    player.Currencies().Set(ToUnderlying(eCurrency::CrystalCoin),
                            player.GetCurrency(eCurrency::CrystalCoin) + crystals);
}

}  // namespace ebrin::sandbox
