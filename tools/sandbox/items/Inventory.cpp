/*
 * Changes what a player holds in answer to client commands, sandbox commands and other topics. An
 * item keeps its index in m_Inventory while m_Slot says where it lies, so equipping, sorting and
 * swapping rewrite slots and leave the order of the list alone. Changes to gear go through
 * ReplaceGear, which keeps the player's characteristics equal to the sum of what is worn. Use is
 * the entry for both use commands and branches to gear, consumables or boxes. Changes end with
 * Announce, directly or through AnnounceGear, Give or Take.
 */
#include "sandbox/items/Inventory.h"

#include <algorithm>

#include "sandbox/combat/SpellEffects.h"
#include "sandbox/items/ItemTable.h"
#include "sandbox/map/MapServer.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

// Must fit the byte that holds m_Amount.
constexpr int kLargestStack = 99;
constexpr int kPotionsInBox = 2;

/// With a sign of -1, takes them away.
void AddBonuses(Player& player, const Item& item, int sign) {
    // Gear in the bag counts for nothing, so callers may pass any item without checking where it
    // lies.
    if (!item.IsInEquipmentSlot(true)) return;
    const ItemEquipmentData data = item.EquipmentData();
    player.m_Caracteristics.m_Attack += sign * data.m_BonusAttack;
    player.m_Caracteristics.m_Defense += sign * data.m_BonusDefense;
    player.m_Caracteristics.m_Crit += sign * data.m_BonusCrit;
}

// Takes off what the old state gave and adds what the new one gives. An IronSword with 8 attack
// and 1 crit that goes from bag to hand subtracts nothing, then adds 8 and 1; on the way back it
// subtracts them and adds nothing. Setting worn gear directly would leave the characteristics
// wrong.
void ReplaceGear(Player& player, int index, const Item& item) {
    AddBonuses(player, player.m_Inventory[index], -1);
    AddBonuses(player, item, 1);
    player.m_Inventory.Set(index, item);
}

// Does not look at who holds the slot already. The caller has to move that item as well.
void MoveGear(Player& player, int index, int slot) {
    Item item = player.m_Inventory[index];
    item.m_Slot = static_cast<std::int16_t>(slot);
    ReplaceGear(player, index, item);
}

void AnnounceGear(Player& player) {
    player.m_Caracteristics.UpdateToPlayer(player);
    player.RpcRedraw();
    Inventory::Announce(player);
}

/// -1 when the bag is full.
int FreeBagSlot(const Player& player) {
    const int position = player.InventoryBagFirstSlotFree();
    return position < 0 ? -1 : Item::kFirstBagSlot + position;
}

// One command toggles: gear in the bag goes on, worn gear comes off into the first free bag slot.
// With no slot to go to, nothing changes.
void EquipOrUnequip(Player& player, int index) {
    const Item item = player.m_Inventory[index];
    if (item.m_LevelMin > player.m_Level) return player.TargetShowPopUp("Your level is too low for this item.");

    const int slot = item.IsInBagSlot() ? player.GetFirstInventoryEquipmentSlotEnable(item) : FreeBagSlot(player);
    if (slot < 0) return;
    // The two trade places. The occupant is looked up before either moves, since for a moment both
    // bear the same slot, and item is a copy that still knows the slot being left.
    if (const int replaced = player.GetItemIndexOnSlot(slot); replaced >= 0) MoveGear(player, replaced, item.m_Slot);
    MoveGear(player, index, slot);
    AnnounceGear(player);
}

void UpgradeGear(Player& player, std::int32_t index) {
    Item item = player.GetItemAtIndex(index);
    ItemEquipmentData data = item.EquipmentData();
    const auto price = static_cast<std::uint32_t>(data.m_PriceUpgrade);
    if (!item.IsEquipment() || !item.CanUpgrade() || !player.HasEnoughtCurrency(eCurrency::CrystalCoin, price)) return;

    player.Currencies().Set(ToUnderlying(eCurrency::CrystalCoin), player.GetCurrency(eCurrency::CrystalCoin) - price);
    // Must come before the tier rises, as it divides by the old one. A price of 100 at tier 2
    // gains 100 / 2 = 50, so tier 3 asks 150: the price stays in proportion to the tier.
    data.m_PriceUpgrade += data.m_PriceUpgrade / data.m_Tier;
    ++data.m_Tier;
    for (std::int32_t* bonus : {&data.m_BonusAttack, &data.m_BonusDefense, &data.m_BonusCrit}) {
        // A bonus of zero stays zero, so 8, 0, 1 becomes 9, 0, 2.
        if (*bonus > 0) ++*bonus;
    }
    item.m_Datas.Set(data);
    // The inventory still holds the old bonuses here, so a worn item gains just the difference.
    ReplaceGear(player, index, item);
    AnnounceGear(player);
}

void DestroyItem(Player& player, std::int32_t index) {
    const Item item = player.GetItemAtIndex(index);
    // Takes the whole stack. Worn gear has to come off first, so its bonuses are never left
    // behind.
    if (item.destroyable() && item.IsInBagSlot()) Inventory::Take(player, index, item.m_Amount);
}

/// By id, which keeps gear, potions and resources together.
void SortBag(Player& player) {
    std::vector<int> indices;
    for (int i = 0; i < player.m_Inventory.Count(); ++i) {
        if (player.m_Inventory[i].IsInBagSlot()) indices.push_back(i);
    }
    // Sorts indices, not the items. Items with the same id keep their order in the inventory list.
    std::ranges::stable_sort(indices, {}, [&](int index) { return player.m_Inventory[index].m_Id; });

    int slot = Item::kFirstBagSlot;
    // Fills the bag from its first slot without gaps. Slots may clash halfway through, which does
    // no harm because the loop goes by index.
    for (const int index : indices) MoveGear(player, index, slot++);
    Inventory::Announce(player);
}

void OpenBox(Player& player) {
    const NullableArray<Item> contents{MakeItem(ItemId::Ring), MakeItem(ItemId::ManaPotion, kPotionsInBox)};
    for (const Item& item : contents) Inventory::Give(player, item);
    player.TargetShowItemLoot(contents);
}

}  // namespace

REGISTER_TOPIC(Inventory);

Inventory::Inventory(Sandbox& sandbox) : m_Effects(sandbox.Get<SpellEffects>()) {
    MapServer& maps = sandbox.Get<MapServer>();
    maps.On(&Player::CmdUseItem, [this](Player& player, std::int32_t index) { Use(player, index); });
    maps.On(&Player::CmdUseItemId,
            [this](Player& player, std::uint16_t id) { Use(player, player.GetInventoryBagIndexByItemID(id)); });
    maps.On(&Player::CmdDeleteItem, &DestroyItem);
    maps.On(&Player::CmdSortInventory, &SortBag);
    maps.On(&Player::CmdUpgradeEquipmentItem, &UpgradeGear);
    AddCommands(sandbox);
}

void Inventory::AddCommands(Sandbox& sandbox) {
    MapServer& maps = sandbox.Get<MapServer>();
    sandbox.AddCommand("give ITEM [AMOUNT]", "puts a HealthPotion, an IronSword... in the bag",
                       [&maps](Arguments& arguments) {
                           const ItemId id = ItemNamed(arguments.Word());
                           // Without an amount it gives 1; 0 becomes 1 and 150 becomes 99.
                           const int amount = std::clamp(arguments.Number(1), 1, kLargestStack);
                           if (!Give(maps.Current().As<Player>(), MakeItem(id, amount)))
                               throw Refusal("the bag is full");
                       });
    sandbox.AddCommand("give all", "one of each item, while there is room", [&maps](Arguments&) {
        // A refused item does not stop the loop, as a later one may still fit on a stack.
        for (const Item& item : AllItems()) Give(maps.Current().As<Player>(), item);
    });
    sandbox.AddCommand("bag first ITEM", "moves that item to the bag's first slot, and what was there to its place",
                       [&maps](Arguments& arguments) {
                           Player& player = maps.Current().As<Player>();
                           const std::uint16_t id = MakeItem(ItemNamed(arguments.Word())).m_Id;
                           const int index = player.m_Inventory.FindIndex(
                               [&](const Item& held) { return held.m_Id == id && held.IsInBagSlot(); });
                           if (index < 0) throw Refusal("it is not in the bag");
                           // If the item is in the first slot already, both moves put it back
                           // where it was.
                           if (const int first = player.GetItemIndexOnSlot(Item::kFirstBagSlot); first >= 0)
                               MoveGear(player, first, player.m_Inventory[index].m_Slot);
                           MoveGear(player, index, Item::kFirstBagSlot);
                           Announce(player);
                       });
    sandbox.AddCommand("bag size SLOTS", "changes the size of the bag", [&maps](Arguments& arguments) {
        Player& player = maps.Current().As<Player>();
        player.InventorySize() = arguments.Number<std::uint16_t>();
        Announce(player);
    });
}

bool Inventory::Give(Player& player, Item item) {
    const int stack = player.m_Inventory.FindIndex([&](const Item& held) {
        // The whole amount must fit, as it is never split: 2 potions on a stack of 98 would make
        // 100, so they look for another stack or a free slot.
        return held.m_Id == item.m_Id && !held.IsEquipment() && held.m_Amount + item.m_Amount <= kLargestStack;
    });
    if (stack >= 0) {
        item.m_Amount += player.m_Inventory[stack].m_Amount;
        item.m_Slot = player.m_Inventory[stack].m_Slot;
        player.m_Inventory.Set(stack, item);
    } else {
        item.m_Slot = static_cast<std::int16_t>(FreeBagSlot(player));
        // A full bag gave the slot -1. Nothing has been added yet, so the inventory is unchanged.
        if (item.IsNotInASlot()) return false;
        player.m_Inventory.Add(item);
    }
    Announce(player);
    return true;
}

void Inventory::Take(Player& player, int index, int amount) {
    Item item = player.m_Inventory[index];
    if (amount < item.m_Amount) {
        item.m_Amount = static_cast<std::uint8_t>(item.m_Amount - amount);
        player.m_Inventory.Set(index, item);
    } else {
        // Asking for more than there is removes the item too. The items behind it move down one
        // index, so an index kept from before may point elsewhere.
        player.m_Inventory.RemoveAt(index);
    }
    Announce(player);
}

void Inventory::Announce(Player& player) {
    if (player.ConnectionToClient()) player.TargetUpdateBagSize(player.InventorySize());
}

void Inventory::Use(Player& player, int index) {
    // A copy, because Take below may remove the entry before its data is read.
    const Item item = player.GetItemAtIndex(index);
    if (item.IsEquipment()) return EquipOrUnequip(player, index);
    // Gear has returned by now, so only other items are barred to a player with no health.
    if (!item.IsUsable() || player.m_Health == 0) return;

    // Goes before the effect, so that the last box leaves its slot free for what it holds.
    Take(player, index, 1);
    if (item.IsConsumable()) m_Effects.Apply(player, item.m_Datas.As<ConsumableData>().m_TriggerSpellID);
    if (item.IsBox()) OpenBox(player);
}

}  // namespace ebrin::sandbox
