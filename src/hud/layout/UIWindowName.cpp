/*
 * Writes the localised title again each time the object is enabled.
 */
#include "hud/layout/UIWindowName.h"

#include <algorithm>

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/text/ClientScriptableString.h"

namespace ebrin {

REGISTER_COMPONENT(UIWindowName);

void UIWindowName::OnEnable() {
    using enum eClientStrings;
    // The key of a new window has to be added here, or the count is 0 and SetText is never
    // reached.
    constexpr eClientStrings kTitles[] = {BagWindowTitle, BugReportWindowTitle, SkillWindowTitle, QuestWindowTitle,
                                          MapWindowTitle, CraftWindowTitle,     Achievements};
    if (std::ranges::count(kTitles, m_NameWindow) > 0) m_Text->SetText(Localised(m_NameWindow));
}

}  // namespace ebrin
