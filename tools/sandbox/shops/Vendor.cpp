/*
 * Runs the merchant's shop. Talking to the merchant sends the wares and the offers for the
 * player's bag; the buy and sell commands then act on an index and end by sending fresh offers.
 * Prices may be in a currency or in items, and `CanPay` and `Pay` hide the difference from
 * `BuyWare`.
 */
#include "foundation/records/Prices.h"
#include "sandbox/creatures/Species.h"
#include "sandbox/items/Inventory.h"
#include "sandbox/items/ItemTable.h"
#include "sandbox/map/MapServer.h"
#include "sandbox/quests/Dialogues.h"
#include "sandbox/shops/Purse.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

constexpr std::uint16_t kShopId = 1;
// Caps a single request; a larger amount is cut to this, not refused.
constexpr int kLargestPurchase = 99;

ItemShop Priced(const Item& item, const ScriptableCurrency& currency, std::uint32_t price) {
    ItemShop entry = ItemShop::Of(item, currency);
    entry.m_Price.m_Prices = {ItemPrice{currency, price}};
    return entry;
}

// The client buys by position in this list, which is built anew for the shop window and for each
// purchase. Its order must therefore not vary between calls.
std::vector<ItemShop> Wares() {
    using enum ItemId;
    std::vector<ItemShop> wares;
    for (const ItemId id : {HealthPotion, ManaPotion, Bread, IronSword, EmberSword, Bow, Orb, Helmet, Armour, Boots}) {
        const Item item = MakeItem(id);
        wares.push_back(Priced(item, ScriptableCurrency::Of(eCurrency::CrystalCoin), PriceOf(item)));
    }
    // The last two wares are not sold for crystal coins: the cloak costs 40 honor and the box
    // three lumps of jelly.
    wares.push_back(Priced(MakeItem(Cloak), {eCurrencyType::Currency, ToUnderlying(eCurrency::Honor), " H"}, 40));
    wares.push_back(Priced(MakeItem(Box), {eCurrencyType::Item, ToUnderlying(Jelly), "x"}, 3));
    return wares;
}

std::uint32_t OfferFor(const Item& item) {
    // Half the price, rounded up: 5 gives 3, and 1 still gives 1.
    return (PriceOf(item) + 1u) / 2;
}

std::vector<ItemShop> Offers(const Player& player) {
    std::vector<ItemShop> offers;
    for (const Item& item : player.m_Inventory) {
        // Skipped items leave no gap, so a position in the offers may differ from the inventory
        // index that `SellItem` takes.
        if (!item.IsInBagSlot()) continue;
        offers.push_back(Priced(item, ScriptableCurrency::Of(eCurrency::CrystalCoin), OfferFor(item)));
    }
    return offers;
}

bool CanPay(const Player& player, const ScriptableCurrency& currency, int total) {
    // For a price in items, `m_Value` is an item id, and what counts is the amount in the bag.
    if (currency.m_Type == eCurrencyType::Item) return player.InventoryBagCountAmount(currency.m_Value) >= total;
    return player.HasEnoughtCurrency(static_cast<eCurrency>(currency.m_Value), total);
}

void Pay(Player& player, const ScriptableCurrency& currency, int total) {
    if (currency.m_Type == eCurrencyType::Currency) {
        return ChangeBalance(player, static_cast<eCurrency>(currency.m_Value), -total);
    }
    // Looks the item up again for each piece, as the price may be spread over several stacks and
    // one may run out midway.
    for (; total > 0; --total) Inventory::Take(player, player.GetInventoryBagIndexByItemID(currency.m_Value), 1);
}

void BuyWare(Player& player, std::int32_t index, std::int32_t amount) {
    const std::vector<ItemShop> wares = Wares();
    if (index < 0 || index >= std::ssize(wares)) return;
    const ItemShop& ware = wares[index];
    const int price = static_cast<int>(ware.GetPriceOfCurrency());

    // One at a time, since gear does not stack.
    for (int i = 0; i < std::min(amount, kLargestPurchase) && CanPay(player, ware.m_ScriptableCurrency, price); ++i) {
        // Handed over before payment, so a full bag costs nothing, and pieces bought earlier in
        // the loop are kept. With 7 jelly and an amount of 5, two boxes are sold and one jelly
        // remains.
        if (!Inventory::Give(player, ware.m_Item)) {
            player.TargetShowPopUp("Your bag is full.");
            break;
        }
        Pay(player, ware.m_ScriptableCurrency, price);
    }
    player.TargetUpdateSale(Offers(player));
}

void SellItem(Player& player, std::int32_t index, std::int32_t amount) {
    const Item item = player.GetItemAtIndex(index);
    if (amount < 1 || amount > item.m_Amount) return;
    if (!item.sellable() || !item.IsInBagSlot()) return player.TargetShowPopUp("This item cannot be sold.");
    // Widened to 64 bits before multiplying, so that a large stack at a high price does not wrap
    // around.
    ChangeBalance(player, eCurrency::CrystalCoin, std::int64_t{OfferFor(item)} * amount);
    Inventory::Take(player, index, amount);
    player.TargetUpdateSale(Offers(player));
}

/// The merchant's shop. It buys at half price.
class Vendor : public Topic {
public:
    explicit Vendor(Sandbox& sandbox) {
        sandbox.Get<Dialogues>().OnTalk(Species::Merchant, [](Dialogue& dialogue) {
            Player& player = dialogue.m_Player;
            player.TargetSendShop(kShopId, dialogue.m_Speaker.NetId(), Wares(), Offers(player));
            // Drops the pages gathered so far, since the shop takes the place of the conversation.
            dialogue.m_Pages.clear();
        });
        MapServer& maps = sandbox.Get<MapServer>();
        maps.On(&Player::CmdNpcBuyItem, &BuyWare);
        maps.On(&Player::CmdNpcSellItem, &SellItem);
    }
};

REGISTER_TOPIC(Vendor);

}  // namespace
}  // namespace ebrin::sandbox
