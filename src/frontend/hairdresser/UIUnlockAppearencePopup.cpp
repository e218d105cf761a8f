#include "frontend/hairdresser/UIUnlockAppearencePopup.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/text/ClientScriptableString.h"
#include "net/lobby/LobbyNetworkManager.h"

namespace ebrin {

REGISTER_COMPONENT(UIUnlockAppearencePopup);

void UIUnlockAppearencePopup::SetDataAndShow(const LockedAppearences& locked, std::int64_t balance) {
    Show();
    const std::array rows{m_FaceToUnlock, m_HairToUnlock, m_SwapColorToUnlock};
    const std::array icons{m_UnlockFaceSprite, m_UnlockHairSprite, m_UnlockSwapColorSprite};
    std::int64_t total = 0;
    std::vector<ShopOrder> orders;
    for (std::size_t i = 0; i < locked.size(); ++i) {
        rows[i]->SetActive(locked[i] != nullptr);
        if (!locked[i]) continue;
        icons[i]->SetSprite(locked[i]->GetSpriteIcon());
        total += locked[i]->GetPrice();
        orders.emplace_back(locked[i]->GetShopId(), 1);
    }

    const bool canPay = balance >= total;
    m_UnlockOrBuyButton->SetInteractable(canPay);
    m_UnlockOrBuyButton->m_OnClick.SetListener(this,
                                               [orders] { LobbyNetworkManager::SendTryBuyServiceClient(orders); });

    using enum eClientStrings;
    m_TovraCoinAmount->SetText(std::to_string(total));
    m_TovraCoinDescription->SetText(Localised(UnlockAppearenceDescription));
    m_TovraCoinAmountUnlock->SetText(Localised(canPay ? UnlockAppearenceTovraCoinOk : NotEnoughtTovraCoin));
    m_UnlockButtonText->SetText(Localised(canPay ? BuyButtonShopMenu : UnlockButton));
}

}  // namespace ebrin
