/*
 * Answers questions about a player's items, currencies and skill bar without changing them. Bag
 * and worn items share one list, m_Inventory, and are told apart by m_Slot, so an index into the
 * list is not a slot number. Searches report failure with a negative result, which callers have to
 * test before indexing.
 */
#include <algorithm>

#include "foundation/records/EquipmentSlots.h"
#include "foundation/records/Prices.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

// The flag includes the weapon slots, so a weapon in hand counts as worn in the searches below.
bool IsWorn(const Item& item) {
    return item.IsInEquipmentSlot(/*withWeapons=*/true);
}

}  // namespace

std::vector<Item> Player::InventoryEquipmentList() const {
    std::vector<Item> worn;
    std::copy_if(m_Inventory.begin(), m_Inventory.end(), std::back_inserter(worn), IsWorn);
    return worn;
}

// Returns a copy, and a default Item for an index outside the list, so the caller needs no range
// check of its own.
Item Player::GetItemAtIndex(int index) const {
    return m_Inventory.IsIndex(index) ? m_Inventory[index] : Item();
}

int Player::GetItemIndexOnSlot(int slot) const {
    // Negative slots are refused before the search, so an item whose m_Slot is negative can never
    // match.
    return slot < 0 ? -1 : m_Inventory.FindIndex([=](const Item& item) { return item.m_Slot == slot; });
}

// Finds only the first bag stack of the id; use InventoryBagCountAmount for the total over several
// stacks.
int Player::GetInventoryBagIndexByItemID(int itemId) const {
    return m_Inventory.FindIndex([=](const Item& item) { return item.m_Id == itemId && item.IsInBagSlot(); });
}

int Player::GetEquipmentIndexByItemID(int itemId) const {
    return m_Inventory.FindIndex([=](const Item& item) { return item.m_Id == itemId && IsWorn(item); });
}

int Player::GetFirstIndexOfItemID(int itemId) const {
    return m_Inventory.FindIndex([=](const Item& item) { return item.m_Id == itemId; });
}

// Covers bag and worn items alike, in ascending order. The indices hold only until the list
// changes.
std::vector<int> Player::GetAllItemIndex(int itemId) const {
    std::vector<int> indices;
    for (int index = 0; index < m_Inventory.Count(); ++index) {
        if (m_Inventory[index].m_Id == itemId) indices.push_back(index);
    }
    return indices;
}

// Adds up the stacks: 20 in one bag slot and 5 in another give 25. Worn items are left out.
int Player::InventoryBagCountAmount(int itemId) const {
    int amount = 0;
    for (const Item& item : m_Inventory) {
        if (item.m_Id == itemId && item.IsInBagSlot()) amount += item.m_Amount;
    }
    return amount;
}

int Player::GetIndexOfCastWeapon(eWeaponType type) const {
    return m_Inventory.FindIndex([=](const Item& item) { return IsWorn(item) && item.WeaponType() == type; });
}

bool Player::HasCastWeapon(int weaponId) const {
    return std::any_of(m_Inventory.begin(), m_Inventory.end(), [=](const Item& item) {
        // The slot bound narrows worn items to those from the first weapon slot on, so the same id
        // worn in a lower slot does not count.
        return item.m_Id == weaponId && IsWorn(item) && item.m_Slot >= Item::kFirstWeaponSlot;
    });
}

// Gives a position counted from 0, as the UI uses it, whereas GetFirstInventoryBagSlotEnable gives
// an item slot. If kFirstBagSlot + 2 is the lowest free slot, the result is 2. The -1 is passed on
// separately, since subtracting from it would yield some other negative number.
int Player::InventoryBagFirstSlotFree() const {
    const int slot = GetFirstInventoryBagSlotEnable(m_Inventory.Elements());
    return slot < 0 ? -1 : slot - Item::kFirstBagSlot;
}

// The items come as an argument, so a list other than the current inventory can be checked too.
// InventorySize() still sets the number of slots, and the lowest free one wins.
int Player::GetFirstInventoryBagSlotEnable(std::span<const Item> items) const {
    for (int slot = Item::kFirstBagSlot; slot < Item::kFirstBagSlot + InventorySize(); ++slot) {
        if (std::none_of(items.begin(), items.end(), [=](const Item& item) { return item.m_Slot == slot; }))
            return slot;
    }
    return -1;
}

// Prefers an empty position among those the item fits. If all are taken it returns the first of
// them, so a result of 0 or more does not mean the slot is free. Only an item that fits nowhere
// gives -1.
int Player::GetFirstInventoryEquipmentSlotEnable(const Item& item) const {
    const std::vector<EquipmentPosition> slots = Utils::GetEquipmentSlotPositionFromItem(item);
    for (const EquipmentPosition slot : slots) {
        if (GetItemIndexOnSlot(ToUnderlying(slot)) < 0) return ToUnderlying(slot);
    }
    return slots.empty() ? -1 : ToUnderlying(slots.front());
}

bool Player::AvailableSlotIfCraft(std::span<const Ingredient> ingredients) const {
    return std::any_of(ingredients.begin(), ingredients.end(), [this](const Ingredient& ingredient) {
        const int firstStack = GetFirstIndexOfItemID(ingredient.m_Item.m_Id);
        return firstStack >= 0 && ingredient.m_Amount > m_Inventory[firstStack].m_Amount;
    });
}

std::uint32_t Player::GetCurrency(eCurrency currency) const {
    const int index = ToUnderlying(currency);
    // A currency without an entry in the list counts as a balance of 0.
    return Currencies().IsIndex(index) ? Currencies()[index] : 0;
}

// Each price has to be met, so an empty price list is affordable.
bool Player::HasEnoughtCurrencies(const ItemPrices& prices) const {
    return std::all_of(prices.m_Prices.begin(), prices.m_Prices.end(), [this](const ItemPrice& price) {
        const ScriptableCurrency& unit = price.m_ScriptableCurrency;
        switch (unit.m_Type) {
            case eCurrencyType::Currency: return HasEnoughtCurrency(eCurrency{unit.m_Value}, price.m_Price);
            // Only bag stacks can pay, not worn items. Widening to 64 bits keeps the comparison
            // signed even against an unsigned 32-bit price.
            case eCurrencyType::Item: return std::int64_t{InventoryBagCountAmount(unit.m_Value)} >= price.m_Price;
        }
        return true;
    });
}

bool Player::HasSpellInSkillBar(std::uint32_t spellId) const {
    const int slot = SkillBar().FindIndex([=](const SkillbarEntry& entry) {
        return entry.m_Reference == SkillBarTypeReference::Skill && entry.m_Id == spellId;
    });
    // Id 0 never counts as a spell, and a match at or beyond kSkillBarSlots is ignored.
    return spellId != 0 && slot >= 0 && slot < kSkillBarSlots;
}

// Free here means holding no skill: an entry with an inventory item is returned just like an empty
// one.
int Player::FirstSkillBarSlotEnable() const {
    const int slot = SkillBar().FindIndex(
        [](const SkillbarEntry& entry) { return entry.m_Reference != SkillBarTypeReference::Skill; });
    return slot < kSkillBarSlots ? slot : -1;
}

}  // namespace ebrin
