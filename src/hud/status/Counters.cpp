/*
 * Keeps number labels in step with the local player. Most of the widgets read their value again in
 * every update, while the boss counter waits for an event it starts listening to in OnCreate.
 */
#include "hud/status/Counters.h"

#include <cmath>

#include "engine/net/Network.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/text/Format.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 3600;
constexpr std::uint8_t kMiniBossCounter = 1;

void ShowCurrency(Text& text, eCurrency currency) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // A currency the player's list has no entry for leaves the text as it is.
    if (player && player->Currencies().IsIndex(ToUnderlying(currency))) {
        text.SetText(std::to_string(player->GetCurrency(currency)));
    }
}

}  // namespace

REGISTER_COMPONENT(UITotalCrystalNb);
REGISTER_COMPONENT(UITotalDiamond);
REGISTER_COMPONENT(UICrystalNb);
REGISTER_COMPONENT(UIDeathRefusal);
REGISTER_COMPONENT(UINextBonusTimer);
REGISTER_COMPONENT(UIMobKillCounter);

void UITotalCrystalNb::OnUpdate() {
    ShowCurrency(*m_Text, eCurrency::CrystalCoin);
}

void UITotalDiamond::OnUpdate() {
    ShowCurrency(*m_Text, eCurrency::TovraCoin);
}

void UICrystalNb::OnUpdate() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) m_Text->SetText(std::to_string(player->CrystalCount()));
}

void UIDeathRefusal::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // The text is set only when the value changes. The cache starts at -1, so a first bonus of 0
    // is still written.
    if (!player || cacheDeathRefusal == player->DeathRefusalBonus()) return;
    cacheDeathRefusal = player->DeathRefusalBonus();
    m_TextDeathRefusal->SetText(std::to_string(cacheDeathRefusal));
}

// In the short form 45 gives "45s", 150 gives "02m" and 7200 gives "02h". The bounds belong to the
// larger unit, so 60 is already shown in minutes. The absolute value lets a time that has passed
// use the same units.
std::string UINextBonusTimer::Countdown(double seconds, bool isShort) {
    if (!isShort) return Format::Span(seconds, "hh:mm:ss");
    if (std::abs(seconds) < kMinute) return Format::Span(seconds, "ss") + 's';
    if (std::abs(seconds) < kHour) return Format::Span(seconds, "mm") + 'm';
    return Format::Span(seconds, "hh") + 'h';
}

void UINextBonusTimer::OnUpdate() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) {
        m_TextTimer->SetText(Countdown(player->NextBonusTimer() - Network::Time(), formatShort));
    }
}

void UIMobKillCounter::OnCreate() {
    Listen(&Player::TargetUpdateUIBossKill, this, &UIMobKillCounter::SetMobKill);
}

void UIMobKillCounter::SetMobKill(std::uint8_t type, std::uint16_t number, std::uint16_t total) {
    // Counts of other types arrive through the same event and are dropped.
    if (type != kMiniBossCounter) return;
    // Two out of five reads "2/5". A total of 0 leaves out the second part and reads "2".
    m_TextMiniBoss->SetText(std::to_string(number) + (total == 0 ? "" : "/" + std::to_string(total)));
}

}  // namespace ebrin
