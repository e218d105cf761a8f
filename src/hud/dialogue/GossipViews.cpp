/*
 * Writes amounts into the reward and price panels of a dialogue and switches those panels on;
 * closing them is left to the dialogue.
 */
#include "hud/dialogue/GossipViews.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"

namespace ebrin {

REGISTER_COMPONENT(UIGossipRewardPanel);
REGISTER_COMPONENT(UIGossipPrice);
REGISTER_COMPONENT(UIGossipQuest);

// An amount of 0 hides its own row: with 0 coins and 120 experience, only the experience is seen.
void UIGossipRewardPanel::UpdateReward(std::uint16_t coins, std::uint16_t experience) {
    m_Panel->SetActive(true);
    m_XpGob->SetActive(experience != 0);
    m_XpAmountString->SetText(std::to_string(experience));
    m_CCGob->SetActive(coins != 0);
    m_CCAmountString->SetText(std::to_string(coins));
}

void UIGossipPrice::UpdatePrice(std::int32_t coins) {
    m_Panel->SetActive(true);
    m_CCAmountString->SetText(std::to_string(coins) + "CC");
}

}  // namespace ebrin
