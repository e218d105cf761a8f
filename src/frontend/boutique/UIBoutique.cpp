/*
 * Runs the shop window: it asks the server for the catalogue, opens when the list arrives, and
 * follows purchases to their outcome. Buy queues each purchase and sends it; a refusal drops the
 * oldest one, and a fall of the TovraCoin balance confirms it. The order of that queue is what
 * links an outcome to a purchase, as neither signal names the entry.
 */
#include "frontend/boutique/UIBoutique.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/text/ClientScriptableString.h"
#include "frontend/boutique/UIResumeBuy.h"
#include "frontend/boutique/UISlotBoutique.h"
#include "hud/bag/UIBag.h"
#include "hud/menu/UIFullMenu.h"
#include "hud/registry/UIUtils.h"
#include "world/WorldNotices.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIBoutique);
REGISTER_COMPONENT(BoutiqueCalls);

void BoutiqueCalls::OnCreate() {
    // The server's answers arrive as calls on the player, and this passes them on to the window.
    UIBoutique* boutique = &*m_Boutique;
    Listen(&PlayerCalls::TargetSendBoutiqueItemsList, boutique, &UIBoutique::InitBoutique);
    Listen(&PlayerCalls::TargetShowNotEnoughTovraCoins, boutique, &UIBoutique::ShowNotEnoughTC);
    Listen(&PlayerCalls::TargetShowServerError, boutique, &UIBoutique::ShowServerError);
}

void UIBoutique::OnCreate() {
    UIBag::m_OnDeliveryShown.Connect(this, [this] {
        m_PanelItemToDelivery->SetActive(false);
        CloseResumeScreen();
    });
    WorldNotices::m_CurrenciesChanged.Connect(this, &UIBoutique::OnCurrenciesChanged);
}

void UIBoutique::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    const std::string balance = std::to_string(player->GetCurrency(eCurrency::TovraCoin));
    m_PlayerMoney->SetText(balance);
    // Keeps the balance in the thanks panel current while it is open, since the new amount may
    // arrive later.
    if (m_PanelItemToDelivery->IsActive()) m_NewSoldPlayer->SetText(balance);

    // No arrows on the home page, where m_CurrentRect is null, nor while the final screen is open.
    const bool rowsInView = m_CurrentRect && !m_FinalScreen->Object().IsActive();
    m_ArrowTop->SetActive(rowsInView && m_CurrentHorizontal > 0);
    m_ArrowBottom->SetActive(rowsInView && CanScrollDown());
}

void UIBoutique::Show() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    // A refusal left from before it closed is not this opening's.
    if (!Object().IsActiveInHierarchy()) {
        CloseNotEnoughTC();
        CloseServerError();
    }
    // The window does not open here but in InitBoutique, once the requested list has come.
    m_AwaitsCatalogue = true;
    player->CmdGetBoutiqueList();
}

void UIBoutique::Hide() {
    m_AwaitsCatalogue = false;
    Object().SetActive(false);
}

void UIBoutique::Close() {
    Hide();
    UIUtils::m_UIFullMenu->Hide();
}

void UIBoutique::InitBoutique(const std::vector<BoutiqueItem>& entries, bool boughtStarterPack) {
    // Replaces the whole catalogue, so pointers from GetBoutiqueItem are no longer valid
    // afterwards. It comes before FillHomeSlots, which reads the new entries.
    m_Items = entries;
    m_AwaitsCatalogue = false;
    Object().SetActive(true);
    ShowAccueil();
    // Has to follow ShowAccueil, which can switch this panel on when the toys page was open
    // before.
    m_PanelTC_Pass->SetActive(false);
    FillHomeSlots();
    UpdateSlider(boughtStarterPack);
    StartRoutine(RestartSlider());
}

// Null for an id that the current catalogue lacks.
const BoutiqueItem* UIBoutique::GetBoutiqueItem(std::uint32_t id) const {
    const auto entry = std::ranges::find(m_Items, id, &BoutiqueItem::m_Id);
    return entry == m_Items.end() ? nullptr : &*entry;
}

void UIBoutique::Buy(std::uint32_t id, bool severalItems) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    // Takes the starting balance for the first pending purchase only; while others wait,
    // OnCurrenciesChanged keeps it up to date.
    if (m_Purchases.empty()) m_Balance = player->GetCurrency(eCurrency::TovraCoin);
    // Queued before the request goes out, so that any answer finds it.
    m_Purchases.push_back({id, severalItems});
    player->CmdBuyBoutiqueItem(id);
}

void UIBoutique::ShowNotEnoughTC() {
    if (ForgetFirstPurchase()) m_NotEnoughTC->SetActive(true);
}

void UIBoutique::ShowServerError() {
    if (ForgetFirstPurchase()) m_ServerError->SetActive(true);
}

bool UIBoutique::ForgetFirstPurchase() {
    // A purchase that closing the window forgot is not refused in it the next time it opens.
    if (m_Purchases.empty()) return false;
    m_Purchases.pop_front();
    return true;
}

void UIBoutique::OnCurrenciesChanged() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (m_Purchases.empty() || !player) return;
    const std::uint32_t balance = player->GetCurrency(eCurrency::TovraCoin);
    // Stores the new balance in every case, but only a fall counts as a purchase. From 500 to 400
    // confirms the oldest one; from 400 to 450 just sets the amount that the next change is
    // compared with.
    if (std::exchange(m_Balance, balance) <= balance) return;
    // Copied, because pop_front destroys the element.
    const Purchase purchase = m_Purchases.front();
    m_Purchases.pop_front();
    ShowFinalScreenBuy(purchase.m_Id, purchase.m_SeveralItems);
}

void UIBoutique::CloseResumeScreen() {
    m_FinalScreen->Hide();
}

void UIBoutique::ShowFinalScreenBuy(std::uint32_t id, bool severalItems) {
    m_FinalScreen->CancelBuy();
    // The starter pack needs no catalogue entry. After the thanks, Show requests the list again,
    // and its answer tells the slider whether the pack is bought.
    if (severalItems) {
        ShowDeliveryThanks(Localised(eClientStrings::ThankSPPurchase), true);
        OnBackFromStarterPack();
        return Show();
    }

    const BoutiqueItem* entry = GetBoutiqueItem(id);
    // The purchase has gone through even so; without an entry there is just no name or picture to
    // thank with.
    if (!entry) return;
    // An appearance has its own panel, while other types share the delivery panel with the starter
    // pack.
    if (entry->m_TypeItem == eTypeItemBoutique::Apparence) {
        m_PanelItemToTransmo->SetActive(true);
        ShowBoutiqueVisual(id, *m_ImageVisu, *m_AnimVisu);
    } else {
        ShowDeliveryThanks(entry->m_Name.Localised() + Localised(eClientStrings::ThanksPurchase2), false);
        ShowBoutiqueVisual(id, *m_ImageItem, *m_Anim);
    }
}

void UIBoutique::ShowDeliveryThanks(const std::string& title, bool severalItems) {
    m_PanelItemToDelivery->SetActive(true);
    // Exactly one of the two reward views is active at a time.
    m_ManyItemsReward->SetActive(severalItems);
    m_OneItemReward->SetActive(!severalItems);
    m_Title->SetText(title);
}

void UIBoutique::HideEndPanel() {
    // Either thanks panel may be the open one, so both are closed.
    m_PanelItemToDelivery->SetActive(false);
    m_PanelItemToTransmo->SetActive(false);
    CloseResumeScreen();
}

void UIBoutique::ShowDelivery() {
    // The shop closes first, then the menu turns to the bag, and last the bag shows its delivery.
    Hide();
    UIUtils::m_UIFullMenu->ShowMenu(eMenuType::Bag);
    UIUtils::m_BagPanel->ShowDelivery();
}

}  // namespace ebrin
