/*
 * Runs the boutique: grants new players their first Tovra coins, sends the catalogue and handles
 * purchases. `Buy` looks up the entry, checks the balance, hands over the item and only then
 * charges. Who bought the starter pack is remembered in this object, and goes out with the
 * catalogue.
 */
#include <algorithm>
#include <set>

#include "sandbox/items/Inventory.h"
#include "sandbox/items/ItemTable.h"
#include "sandbox/map/MapServer.h"
#include "sandbox/players/NewCharacters.h"
#include "sandbox/shops/BoutiqueTable.h"
#include "sandbox/shops/Purse.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

constexpr std::uint32_t kWelcomeCoins = 300;

/// Takes the price of any entry, and hands over those that stand for an item.
class Boutique : public Topic {
public:
    explicit Boutique(Sandbox& sandbox) {
        // The result is unused; what counts is that this call comes before the registration of the
        // welcome coins.
        sandbox.Get<NewCharacters>();
        MapServer& maps = sandbox.Get<MapServer>();
        maps.OnNewPlayer(
            [](Visitor& visitor) { ChangeBalance(visitor.As<Player>(), eCurrency::TovraCoin, kWelcomeCoins); });
        maps.On(&Player::CmdGetBoutiqueList, [this](Player& player) { SendCatalogue(player); });
        maps.On(&Player::CmdBuyBoutiqueItem, [this](Player& player, std::uint32_t id) { Buy(player, id); });
        sandbox.AddCommand("boutique down on|off", "makes every purchase end in a server error",
                           [this](Arguments& arguments) { m_IsDown = arguments.Switch(); });
        sandbox.AddCommand("boutique forget", "forgets who bought the starter pack, so that it is sold again",
                           [this](Arguments&) { m_PackOwners.clear(); });
    }

private:
    void SendCatalogue(Player& player) const {
        player.TargetSendBoutiqueItemsList(BoutiqueEntries(), m_PackOwners.contains(player.m_Id));
    }

    void Buy(Player& player, std::uint32_t id) {
        // The iterator can be compared with a later `end()` because `BoutiqueEntries` returns the
        // same static vector at each call.
        const auto entry = std::ranges::find(BoutiqueEntries(), id, &BoutiqueItem::m_Id);
        if (m_IsDown || entry == BoutiqueEntries().end()) return player.TargetShowServerError();
        if (!player.HasEnoughtCurrency(eCurrency::TovraCoin, entry->m_Price)) {
            return player.TargetShowNotEnoughTovraCoins();
        }
        // Comes before the charge, so a failed handover costs nothing. An entry whose item id is 0
        // skips this and is only paid for.
        if (entry->m_RealItemID != 0 && !Inventory::Give(player, MakeItem(static_cast<ItemId>(entry->m_RealItemID)))) {
            return player.TargetShowServerError();
        }

        ChangeBalance(player, eCurrency::TovraCoin, -entry->m_Price);
        // Only the pack changes what the catalogue message says, so only then is it sent again.
        if (id != kStarterPackId) return;
        m_PackOwners.insert(player.m_Id);
        SendCatalogue(player);
    }

    /// By character id.
    std::set<std::uint32_t> m_PackOwners;
    // Stops purchases only; the catalogue is still sent.
    bool m_IsDown = false;
};

REGISTER_TOPIC(Boutique);

}  // namespace
}  // namespace ebrin::sandbox
