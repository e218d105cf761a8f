/*
 * Draws a trade between the local player and a partner, and sends the player's wishes to the
 * server. Each TargetTradeSync snapshot runs through SetTrade, which tells the own side from the
 * other, opens the window if needed and redraws items, coins and states. Lock, Unlock, Confirm and
 * TakeBack change nothing on screen themselves; the next snapshot shows their effect. Show stores
 * m_Player, and OnUpdate closes the window once that reference is empty.
 */
#include "frontend/trade/UITrade.h"

#include <algorithm>

#include "engine/scene/Register.h"
#include "engine/ui/graphics/EditableText.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "hud/portraits/UIPortrait.h"
#include "hud/slots/UIDragAndDropable.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr Color kOwnNameColor{1, 217 / 255.0f, 137 / 255.0f};
constexpr Color kLockedNameColor{42 / 255.0f, 42 / 255.0f, 42 / 255.0f};

// One trader's half of a snapshot. m_Items borrows the items, so a TradeSide must not outlive the
// TradeDatas it was made from.
struct TradeSide {
    std::uint32_t m_NetId;
    eTradeState m_State;
    std::span<const Item> m_Items;
    std::uint32_t m_Coins;
};

/// That player's side, and then the other.
std::pair<TradeSide, TradeSide> SidesFor(const Player& player, const TradeDatas& trade) {
    const TradeSide first{trade.m_FirstTraderNetID, trade.m_FirstTraderState, trade.m_FirstTraderItems,
                          trade.m_FirstTraderCrystalCoins};
    const TradeSide second{trade.m_SecondTraderNetID, trade.m_SecondTraderState, trade.m_SecondTraderItems,
                           trade.m_SecondTraderCrystalCoins};
    // An id that is not the first trader's falls to the second case, even when it belongs to
    // neither. With traders 7 and 9, player 5 gets 9 as the own side, which is why SetTrade
    // compares the id again.
    return first.m_NetId == player.NetId() ? std::pair(first, second) : std::pair(second, first);
}

/// The server may send more items than there are slots, or fewer.
void FillTradeSlots(std::span<const Ref<UIBagSlot>> slots, std::span<const Item> items, bool isLocked) {
    // Bounded by the slots, so surplus items are dropped. With 6 slots and 4 items, slots 4 and 5
    // are cleaned and get no item.
    for (int i = 0; i < std::ssize(slots); ++i) {
        UIBagSlot& slot = *slots[i];
        slot.Clean(i);
        if (i < std::ssize(items)) slot.SetItem(items[i]);
        // Comes after Clean and SetItem, so that a locked side ends up fixed whatever those two do
        // to the flag.
        if (slot.m_DragAndDropable && isLocked) slot.m_DragAndDropable->dragable = false;
    }
}

}  // namespace

REGISTER_COMPONENT(UITrade);

void UITrade::OnCreate() {
    Listen(&Player::TargetTradeSync, this, &UITrade::SetTrade);
    Listen(&Player::TargetFinishTrade, this, &UITrade::ShowPanelFinish);
    Listen(&Player::TargetCancelTrade, this, &UITrade::Hide);
    // Lets the item information ask, through ITradeWindow, whether a trade is open and which slot
    // is free.
    UIItemInformation::m_TradeWindow.Set(this);
}

void UITrade::OnUpdate() {
    if (!IsShown()) return;
    // No server is left to end the trade after a lost link or a change of map.
    if (!m_Player) return Hide();

    if (m_ButtonCrystalCoinAction != ButtonCrystalCoinAction::Idle) CountWhileHeld();
    // Checked each frame, so the bag comes back however the item information was closed.
    if (m_UIItemInformationCache) m_ContainerBag->SetActive(!m_UIItemInformationCache->IsShown());
}

void UITrade::Show() {
    m_Player = Utils::ClientLocalPlayer();
    if (!m_Player) return;
    m_InitialPlayer1MaxCurrency = m_Player->GetCurrency(eCurrency::CrystalCoin);
    m_Panel->SetActive(true);
    m_PanelFinish->SetActive(false);
    if (m_InputFiledCCAmount) m_InputFiledCCAmount->InnerText()->SetText("");
}

void UITrade::Hide() {
    HideCancelTrade();
    // OnUpdate does not count while the window is hidden. A press left standing here would be
    // taken up at the next opening, and its release would send the coins then shown.
    ResetCounter();
    if (m_UIItemInformationCache) m_UIItemInformationCache->Hide();
    m_Panel->SetActive(false);
    m_PanelFinish->SetActive(false);
}

void UITrade::SetTrade(const TradeDatas& trade) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    const auto [own, other] = SidesFor(*player, trade);
    const Ref<Player> partner = Utils::GetPlayerWithNetID(other.m_NetId);
    // Covers a player who is neither trader, and a partner who cannot be found and so has no name
    // or portrait to draw.
    if (own.m_NetId != player->NetId() || !partner) return Hide();

    // ShowPanelFinish leaves m_Panel active, so IsShown alone cannot tell a new trade from the
    // finished one. An own side that is Editing again means a new trade, and Show then closes the
    // finish panel and reads the balance afresh.
    const bool followsFinishedTrade = m_PanelFinish->IsActive() && own.m_State == eTradeState::Editing;
    if (!IsShown() || followsFinishedTrade) Show();

    m_PortraitPlayer1->SetTarget(player);
    m_PortraitPlayer2->SetTarget(partner);
    m_NamePlayer1->SetText(player->Name());
    m_NamePlayer2->SetText(partner->Name());
    FillItemsTrade(own.m_Items, own.m_State == eTradeState::Locked, other.m_Items,
                   other.m_State == eTradeState::Locked);
    // The hold counter works on this same text, so a snapshot that arrives during a hold makes the
    // count go on from the server's amount.
    m_CrystalCoinsPlayer1->SetText(std::to_string(own.m_Coins));
    m_CrystalCoinsPlayer2->SetText(std::to_string(other.m_Coins));

    ShowOwnState(own.m_State);
    ShowPartnerState(other.m_State);
    // Confirming is offered once the own side is locked and the partner has locked or already
    // confirmed. When the own state is Confirm, the button stays as the last snapshot left it.
    if (own.m_State == eTradeState::Locked) {
        m_ConfirmButton->SetActive(other.m_State == eTradeState::Locked || other.m_State == eTradeState::Confirm);
    }
}

void UITrade::ShowOwnState(eTradeState state) {
    if (state == eTradeState::None) return;
    m_ConfirmInfoPlayer1->SetActive(state == eTradeState::Confirm);
    m_BackgroundConfirmPlayer1->SetActive(state == eTradeState::Confirm);
    // Confirm follows Locked, so the buttons, background and name colour keep the locked look they
    // already have.
    if (state == eTradeState::Confirm) return;

    const bool isLocked = state == eTradeState::Locked;
    for (const auto& part : {m_ButtonCCAdd, m_ButtonCCSub, m_LockedButton}) part->SetActive(!isLocked);
    for (const auto& part : {m_LockedBackgroundPlayer1, m_UnlockedButton}) part->SetActive(isLocked);
    if (!isLocked) m_ConfirmButton->SetActive(false);
    m_NamePlayer1->SetColor(isLocked ? kLockedNameColor : kOwnNameColor);
}

void UITrade::ShowPartnerState(eTradeState state) {
    if (state == eTradeState::None) return;
    const bool isLocked = state == eTradeState::Locked;
    // Set before the return below, so this notice goes out when the partner confirms, while the
    // locked background and name colour stay.
    m_LockedInfo->SetActive(isLocked);
    m_ConfirmInfoPlayer2->SetActive(state == eTradeState::Confirm);
    m_BackgroundConfirmPlayer2->SetActive(state == eTradeState::Confirm);
    if (state == eTradeState::Confirm) return;

    m_LockedBackgroundPlayer2->SetActive(isLocked);
    m_NamePlayer2->SetColor(isLocked ? kLockedNameColor : Color::White());
}

void UITrade::FillItemsTrade(std::span<const Item> own, bool ownLocked, std::span<const Item> partners,
                             bool partnerLocked) {
    FillTradeSlots(m_SlotsPlayer1, own, ownLocked);
    FillTradeSlots(m_SlotsPlayer2, partners, partnerLocked);

    for (int i = 0; i < std::ssize(m_SlotsPlayer1); ++i) {
        // The index is captured because the server is told the slot's number, not its item.
        m_SlotsPlayer1[i]->m_Button->m_OnClick.SetListener(this, [this, i] { TakeBack(i); });
    }
    if (!m_UIItemInformationCache) return;
    for (const Ref<UIBagSlot>& slot : m_SlotsPlayer2) {
        // Reads the item at the click, so it shows what the slot holds then and not what it held
        // when the listener was set.
        slot->m_Button->m_OnClick.SetListener(this, [this, slot] {
            m_UIItemInformationCache->Show(slot->item(), UIBagSlot::eInventoryType::OtherInventory);
        });
    }
}

void UITrade::TakeBack(int slot) {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) {
        player->CmdSwapTradeSlotToBag(slot, player->GetFirstInventoryBagSlotEnable(player->m_Inventory.Elements()));
    }
}

// Takes a slot as free when its button is disabled. With slots 0 and 1 enabled and slot 2 disabled
// the answer is 2; with no free slot it is -1, which callers must check for.
int UITrade::NextAvalaibleSlot() const {
    const auto free =
        std::ranges::find_if(m_SlotsPlayer1, [](const auto& slot) { return !slot->m_Button->IsEnabled(); });
    return free == m_SlotsPlayer1.end() ? -1 : static_cast<int>(free - m_SlotsPlayer1.begin());
}

void UITrade::ShowPanelFinish(const TradeDatas& trade) {
    m_PanelFinish->SetActive(true);
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) {
        // The second side is the partner's, so the panel lists what the other player put in.
        const TradeSide partner = SidesFor(*player, trade).second;
        FillFinishPanel(partner.m_Items, partner.m_Coins);
    }
}

void UITrade::FillFinishPanel(std::span<const Item> items, std::uint32_t coins) {
    // Passing true for the lock keeps the items of a finished trade from being dragged.
    FillTradeSlots(m_FinishItems, items, true);
    m_FinishCrystalCoins->SetText(std::to_string(coins));
}

void UITrade::CancelTrade() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    player->CmdTradeCancel();
    // Closes at once instead of waiting for TargetCancelTrade.
    Hide();
}

void UITrade::Lock() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdTradeLock();
}

void UITrade::Unlock() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdTradeUnLock();
}

void UITrade::Confirm() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdTradeConfirm();
}

}  // namespace ebrin
