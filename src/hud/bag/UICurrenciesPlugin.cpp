/*
 * Writes the local player's currencies into their labels each time WorldNotices reports a change.
 */
#include "hud/bag/UICurrenciesPlugin.h"

#include <fmt/core.h>

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "world/WorldNotices.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UICurrenciesPlugin);

void UICurrenciesPlugin::OnCreate() {
    WorldNotices::m_CurrenciesChanged.Connect(this, &UICurrenciesPlugin::UpdateCurrencies);
}

void UICurrenciesPlugin::UpdateCurrencies() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // A list without an entry for each currency is not read at all, so the labels keep their last
    // texts until a full one is there.
    if (!player || player->Currencies().Count() != ToUnderlying(eCurrency::Max)) return;

    m_CrystalCoin->SetText(fmt::format("{} cc", player->GetCurrency(eCurrency::CrystalCoin)));
    if (m_HonorPoint) m_HonorPoint->SetText(std::to_string(player->GetCurrency(eCurrency::Honor)));
}

}  // namespace ebrin
