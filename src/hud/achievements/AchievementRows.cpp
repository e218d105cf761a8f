/*
 * Registers the two row types and draws an achievement row folded. A fulfilled row swaps its bar
 * and percentage for a checkbox and turns its texts black. UIAchievements puts rows in this state
 * before it unfolds the selected one.
 */
#include "hud/achievements/AchievementRows.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace ebrin {

REGISTER_COMPONENT(UIQuestSlotObjectifAchievement);
REGISTER_COMPONENT(UIQuestSlotAchievement);

void UIQuestSlotAchievement::ShowAtRest(bool isFulfilled) {
    const Color ink = isFulfilled ? Color::Black() : Color::White();
    m_Text->SetColor(ink);
    m_Reward->SetColor(ink);
    m_Panel->SetSprite(isFulfilled ? m_CompletedBackground : m_UnselectedBackground);
    m_PercentText->Object().SetActive(!isFulfilled);
    m_Bar->SetActive(!isFulfilled);
    m_Checkbox->SetActive(isFulfilled);
    m_SelectedBackground->SetActive(false);
    m_Obj->SetActive(false);
}

}  // namespace ebrin
