/*
 * Sets the coins that the local player offers, by a held button or by typing. A press sends one
 * command and stores the direction; from then on OnUpdate calls CountWhileHeld each frame, which
 * moves only the shown text, in growing steps. The release sends the shown total through
 * SetCrystalCoin.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/ui/graphics/EditableText.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/text/Parsing.h"
#include "frontend/trade/UITrade.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr double kMillisecondsInASecond = 1000;
constexpr std::int64_t kLargestOffer = std::numeric_limits<std::uint32_t>::max();

// Limits an amount to the range from 0 to the ceiling, and the ceiling to what the return type can
// hold. The ceiling must not be negative, as std::clamp needs its bounds in order.
std::uint32_t CoinsUpTo(std::int64_t wanted, std::int64_t ceiling = kLargestOffer) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(wanted, 0, std::min(ceiling, kLargestOffer)));
}

}  // namespace

std::uint32_t UITrade::ShownCoins() const {
    return CoinsUpTo(Extensions::ToLong(m_CrystalCoinsPlayer1->GetText()));
}

void UITrade::SetCrystalCoin(std::uint32_t amount) {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdTradeChangeCC(amount);
}

void UITrade::AddCrystalCoin() {
    if (!m_Player) return;
    m_ButtonCrystalCoinAction = ButtonCrystalCoinAction::Add;
    m_Player->CmdTradeAddCurrency();
}

void UITrade::SubCrystalCoin() {
    if (!m_Player) return;
    m_ButtonCrystalCoinAction = ButtonCrystalCoinAction::Sub;
    m_Player->CmdTradeSubCurrency();
}

void UITrade::CountWhileHeld() {
    if (!Input::GetMouseButton(MouseButton::Left)) {
        // ResetCounter leaves the text alone, so the counted amount can still be read after it. It
        // also sets Idle, so one release sends one amount.
        ResetCounter();
        return SetCrystalCoin(ShownCoins());
    }

    if (!m_StartHoldingCrystalCoinButton) m_StartHoldingCrystalCoinButton = WallClock::UtcNow();
    // Each frame adds the whole time since the step began, so a step is far shorter than its nominal time.
    m_ElapsedMilliSecHoldingButton +=
        WallClock::SecondsSince(*m_StartHoldingCrystalCoinButton) * kMillisecondsInASecond;
    // With the default 1500 and a steady 10 ms a frame, the sum 10 + 20 + 30 and so on reaches
    // 1530 after 17 frames, or about 170 ms.
    if (m_ElapsedMilliSecHoldingButton >= m_MilliSecToIncrementCrystalAmount) TakeCounterStep();
}

void UITrade::TakeCounterStep() {
    // Rounding up makes small steps grow: by 1.3 they run 2, 3, 4, 6, 8, 11, where truncation
    // would stay at 1.
    const float grown = std::ceil(m_CrystalMultiplier * static_cast<float>(m_CrystalAmount));
    m_CrystalAmount = m_CrystalAmount < m_MaxCrystalAmount ? CoinsUpTo(TruncateToInt(grown)) : m_MaxCrystalAmount;
    m_ElapsedMilliSecHoldingButton = 0;
    m_StartHoldingCrystalCoinButton = WallClock::UtcNow();

    // Signed and wide, so 3 shown less a step of 5 gives -2, which becomes 0 instead of wrapping
    // round.
    const std::int64_t shown = ShownCoins();
    const bool adds = m_ButtonCrystalCoinAction == ButtonCrystalCoinAction::Add;
    m_CrystalCoinsPlayer1->SetText(std::to_string(adds ? CoinsUpTo(shown + m_CrystalAmount, m_InitialPlayer1MaxCurrency)
                                                       : CoinsUpTo(shown - m_CrystalAmount)));
}

void UITrade::ResetCounter() {
    m_ButtonCrystalCoinAction = ButtonCrystalCoinAction::Idle;
    m_StartHoldingCrystalCoinButton.reset();
    m_ElapsedMilliSecHoldingButton = 0;
    m_CrystalAmount = 1;
}

void UITrade::OnChangedCCAmount(const std::string& text) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    const std::int64_t balance = player->GetCurrency(eCurrency::CrystalCoin);
    // The offer shown counts on top of the balance: 80 in the balance and 20 shown allow up to
    // 100.
    SetCrystalCoin(CoinsUpTo(Extensions::ToLong(text), balance + ShownCoins()));
}

void UITrade::OnFinishedChangedCCAmount(const std::string& text) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    const std::uint32_t balance = player->GetCurrency(eCurrency::CrystalCoin);
    if (m_InputFiledCCAmount && Extensions::ToLong(text) > balance) {
        m_InputFiledCCAmount->InnerText()->SetText(std::to_string(balance));
    }
    SetCrystalCoin(ShownCoins());
}

}  // namespace ebrin
