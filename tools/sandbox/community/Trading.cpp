/*
 * Runs a trade between the player and the companion, with one TradeDatas record for both halves. A
 * request or an acceptance leads to Begin, which fills the record; edits then change the player's
 * half, and Advance moves its state on. The companion's state follows after a short delay, and
 * Finish settles the trade once that state is Confirm. Cancel hands the offered items back
 * instead. A set m_Player marks an open trade, so handlers test it before they touch the record.
 */
#include <algorithm>

#include "foundation/records/Trade.h"
#include "sandbox/items/Inventory.h"
#include "sandbox/items/ItemTable.h"
#include "sandbox/map/MapServer.h"
#include "sandbox/players/Companion.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

constexpr int kTradeSlots = 6;
constexpr std::uint32_t kCompanionCoins = 15;
constexpr double kSecondsToAgree = 0.8;

}  // namespace

/// One trade at a time, with the companion as the first trader. She always offers the same, and follows the player in
/// locking and confirming. Offered items leave the bag at once, coins only at the end.
class Trading : public Topic {
public:
    explicit Trading(Sandbox& sandbox)
        : m_Sandbox(sandbox), m_Maps(sandbox.Get<MapServer>()), m_Companion(sandbox.Get<Companion>()) {
        AddCommands();
        m_Maps.On(&Player::CmdTradeRequestSend, [this](Player& player, std::uint32_t) { Begin(player); });
        m_Maps.On(&Player::CmdTradeRequestAccept, [this](Player& player) { Begin(player); });
        m_Maps.On(&Player::CmdTradeCancel, [this](Player&) { Cancel(); });
        m_Maps.On(&Player::CmdTradeLock, [this](Player&) { Advance(eTradeState::Locked); });
        m_Maps.On(&Player::CmdTradeConfirm, [this](Player&) { Advance(eTradeState::Confirm); });
        m_Maps.On(&Player::CmdTradeUnLock, [this](Player&) { Advance(eTradeState::Editing); });

        OnEdit(&Player::CmdTradeAddCurrency,
               [this] { OfferCoins(std::int64_t{m_Trade.m_SecondTraderCrystalCoins} + 1); });
        OnEdit(&Player::CmdTradeSubCurrency,
               [this] { OfferCoins(std::int64_t{m_Trade.m_SecondTraderCrystalCoins} - 1); });
        OnEdit<std::uint32_t>(&Player::CmdTradeChangeCC, [this](std::uint32_t coins) { OfferCoins(coins); });
        OnEdit<int, int>(&Player::CmdSwapItemFromBagToTradeSlot, [this](int from, int to) { OfferItem(from, to); });
        OnEdit<int, int>(&Player::CmdSwapTradeSlotToBag, [this](int from, int) { ReturnItem(from); });
        OnEdit<int, int>(&Player::CmdSwapTradeSlotToTradeSlot, [this](int from, int to) {
            if (IsSlot(from) && IsSlot(to)) std::swap(Offer()[from], Offer()[to]);
        });
    }

private:
    static bool IsSlot(int slot) { return slot >= 0 && slot < kTradeSlots; }
    std::vector<Item>& Offer() { return m_Trade.m_SecondTraderItems; }

    void AddCommands() {
        m_Sandbox.AddCommand("trade invite", "has the companion ask for a trade", [this](Arguments&) {
            Visitor& visitor = m_Maps.Current();
            // Summoning comes first, as the invitation carries her net id and Begin does nothing
            // without her. The trade itself opens only when the player accepts.
            const std::uint32_t inviter = m_Companion.Summon(visitor).NetId();
            visitor.As<Player>().TargetTradeInvite(inviter);
        });
        m_Sandbox.AddCommand("trade cancel", "has her withdraw the request, or break off the trade",
                             [this](Arguments&) {
                                 m_Maps.Current().As<Player>().TargetCancelTradeInvite();
                                 Cancel();
                             });
    }

    // Args must match the command's own parameters. An edit is dropped unless it comes from the
    // trading player while that side is still Editing, so a locked offer stays as it is. The
    // record is sent back even when the edit changed nothing.
    template <class... Args, class Row, class Edit>
    void OnEdit(Row command, Edit edit) {
        m_Maps.On(command, [this, edit](Player& player, Args... args) {
            if (m_Player != &player || m_Trade.m_SecondTraderState != eTradeState::Editing) return;
            edit(args...);
            player.TargetTradeSync(m_Trade);
        });
    }

    void Begin(Player& player) {
        if (!m_Companion.Get()) return;
        // Gives back what an unfinished trade holds before the record is overwritten.
        Cancel();
        // All six slots exist from the start, so a slot number that passes IsSlot can index the
        // offer directly.
        const std::vector<Item> empty(kTradeSlots);
        m_Player = &player;
        m_Trade = {m_Companion.Get()->NetId(),
                   eTradeState::Editing,
                   empty,
                   kCompanionCoins,
                   player.NetId(),
                   eTradeState::Editing,
                   empty,
                   0};
        m_Trade.m_FirstTraderItems[0] = MakeItem(ItemId::Ring);
        m_Trade.m_FirstTraderItems[1] = MakeItem(ItemId::Bread, 3);
        player.TargetTradeSync(m_Trade);
    }

    // The wide signed type lets one coin less than 0 arrive as -1 and be clamped to 0, where an
    // unsigned count would wrap. With a balance of 10, asking for 11 gives 10.
    void OfferCoins(std::int64_t coins) {
        const std::int64_t balance = m_Player->GetCurrency(eCurrency::CrystalCoin);
        m_Trade.m_SecondTraderCrystalCoins = static_cast<std::uint32_t>(std::clamp<std::int64_t>(coins, 0, balance));
    }

    void OfferItem(int bagSlot, int slot) {
        const Item item = m_Player->GetItemOnSlot(bagSlot);
        if (!IsSlot(slot) || Offer()[slot].m_Amount > 0 || !item.IsInBagSlot()) return;
        if (!item.tradable()) return m_Player->TargetShowPopUp("This item cannot be traded.");
        Offer()[slot] = item;
        Inventory::Take(*m_Player, m_Player->GetItemIndexOnSlot(bagSlot), item.m_Amount);
    }

    void ReturnItem(int slot) {
        // The slot is emptied only once Give reports success; until then the item stays in the
        // offer.
        if (IsSlot(slot) && Offer()[slot].m_Amount > 0 && Inventory::Give(*m_Player, Offer()[slot])) Offer()[slot] = {};
    }

    void Advance(eTradeState state) {
        if (!m_Player) return;
        m_Trade.m_SecondTraderState = state;
        m_Player->TargetTradeSync(m_Trade);
        // Copies the state held when the delay ends, not the one that started it: a lock undone
        // within 0.8 seconds leaves both sides Editing. The trade may have ended meanwhile, hence
        // the second test of m_Player.
        m_Sandbox.After(kSecondsToAgree, [this] {
            if (!m_Player) return;
            m_Trade.m_FirstTraderState = m_Trade.m_SecondTraderState;
            m_Player->TargetTradeSync(m_Trade);
            if (m_Trade.m_FirstTraderState == eTradeState::Confirm) Finish();
        });
    }

    void Finish() {
        // Emptying m_Player first closes the trade before anything is paid, so edits no longer
        // pass.
        Player& player = *std::exchange(m_Player, {});
        const std::uint32_t balance = player.GetCurrency(eCurrency::CrystalCoin);
        // The balance may have fallen since the offer, and the minimum keeps the unsigned
        // subtraction from wrapping. A balance of 100 with 30 offered becomes 70 + 15 = 85; a
        // balance of 20 with 30 offered becomes 0 + 15.
        const std::uint32_t kept = balance - std::min(balance, m_Trade.m_SecondTraderCrystalCoins);
        player.Currencies().Set(ToUnderlying(eCurrency::CrystalCoin), kept + kCompanionCoins);
        for (const Item& item : m_Trade.m_FirstTraderItems) {
            if (item.m_Amount > 0) Inventory::Give(player, item);
        }
        player.TargetFinishTrade(m_Trade);
    }

    void Cancel() {
        if (!m_Player) return;
        // Runs while m_Player is still set, because ReturnItem gives to that player.
        for (int slot = 0; slot < kTradeSlots; ++slot) ReturnItem(slot);
        std::exchange(m_Player, {})->TargetCancelTrade();
    }

    Sandbox& m_Sandbox;
    MapServer& m_Maps;
    Companion& m_Companion;
    /// None between trades.
    Ref<Player> m_Player;
    TradeDatas m_Trade;
};

REGISTER_TOPIC(Trading);

}  // namespace ebrin::sandbox
