/*
 * Flips a filter's picture between full and half alpha, and shows or hides the two quest lists.
 */
#include "hud/map/MapToggles.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"

namespace ebrin {
namespace {

constexpr float kFilteredAlpha = 0.5f;

}  // namespace

REGISTER_COMPONENT(UIMapFilterIcons);
REGISTER_COMPONENT(UIMapQuestFolowing);

void UIMapFilterIcons::ToggleOpacity() {
    const Ref<Image> icon = Object().GetComponent<Image>();
    // The alpha itself is the state: 1 goes to 0.5, and a value below 1 goes back to 1.
    icon->SetAlpha(icon->GetColor().a >= 1 ? kFilteredAlpha : 1);
}

void UIMapQuestFolowing::EnableDailyQuests(bool isShown) {
    if (m_DailyQuest) m_DailyQuest->SetActive(isShown);
}

void UIMapQuestFolowing::EnableRegularQuests(bool isShown) {
    m_RegularQuests->SetActive(isShown);
}

}  // namespace ebrin
