/*
 * Draws a spell book cell from a spell and its learned rank, with selection handled apart from
 * that. While the cell is dragged, it lends its icon to the ghost.
 */
#include "hud/spellbook/UIMenuSkillSlot.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "hud/skills/UIOpenSkillBar.h"
#include "hud/slots/UIDragAndDropable.h"
#include "world/spells/Spell.h"

namespace ebrin {

REGISTER_COMPONENT(UIMenuSkillSlot);
REGISTER_COMPONENT(UISpellRankSlot);

void UIMenuSkillSlot::ShowSpell(const Spell& spell, int learnedRank) {
    const bool isLearned = learnedRank > 0;
    m_BaseLearn->SetActive(isLearned);
    m_BaseUnlearn->SetActive(!isLearned);
    m_Icon->SetColor(Color::White());
    m_Icon->SetSprite(isLearned ? spell.m_Icon : spell.m_IconUnlearned);
    // A badge would say nothing for a spell with a single rank, so it needs both a learned spell
    // and more than one rank.
    m_SkillRank->SetActive(isLearned && spell.MaxRank() > 1);
    m_SkillRankText->SetText(std::to_string(learnedRank));
}

void UIMenuSkillSlot::SetSelected(bool selected) {
    m_SelectedImg->SetActive(selected);
    m_SkillRankSelected->SetActive(selected);
    m_SkillRankText->SetColor(selected ? m_SkillRankColorSelect : m_SkillRankColorUnselect);
}

void UIMenuSkillSlot::OnDragged(Image& ghost) {
    ghost.SetSprite(m_Icon->GetSprite());
    // Unfolds the bar so that the dragged spell has somewhere to land; a cell without an opener
    // skips this.
    if (m_OpenSkillBar && !m_OpenSkillBar->IsOpen()) m_OpenSkillBar->OpenSkillBar();
}

}  // namespace ebrin
