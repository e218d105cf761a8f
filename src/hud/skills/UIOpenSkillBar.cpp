/*
 * Moves the one skill bar between the menu and its dock on the play screen, with dragging enabled
 * only in the menu.
 */
#include "hud/skills/UIOpenSkillBar.h"

#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "hud/skills/UISkillbar.h"

namespace ebrin {

REGISTER_COMPONENT(UIOpenSkillBar);

void UIOpenSkillBar::OnCreate() {
    if (!m_ButtonSkillBar) return;
    m_ButtonSkillBar->m_OnClick.SetListener(this, [this] { IsOpen() ? SetParentCamera() : SetParentMenu(); });
}

bool UIOpenSkillBar::IsOpen() const {
    // The parent itself is the state, so no flag can disagree with where the bar is.
    return m_SkillBar->Object().Parent() == &Object();
}

bool UIOpenSkillBar::IsOverButton(Vec2 screenPoint) const {
    // False when there is no button.
    return m_ButtonSkillBar && UiRect::Of(m_ButtonSkillBar->Object()).Contains(screenPoint);
}

void UIOpenSkillBar::SetParentMenu() {
    m_SkillBar->EnableDragandDrop();
    m_SkillBar->Object().SetParent(Object());
}

void UIOpenSkillBar::SetParentCamera() {
    m_SkillBar->DisableDragAndDrop();
    m_SkillBar->Object().SetParent(m_Parent);
}

}  // namespace ebrin
