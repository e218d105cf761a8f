/*
 * Fills the detail pane of the spell book for one spell at one rank. SelectRank is the way in: it
 * records the spell, then writes the texts, the row of ranks and the action buttons. Each rank
 * button leads back to SelectRank with its own rank, so looking at another rank redraws the whole
 * pane.
 */
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/text/Format.h"
#include "hud/registry/BalancePrefabs.h"
#include "hud/spellbook/UIMenuSkillSlot.h"
#include "hud/spellbook/UIMenuSkills.h"
#include "world/player/Player.h"
#include "world/spells/Spell.h"

namespace ebrin {
namespace {

/// To a tenth, halves going to the even one, with the sign for seconds.
std::string SecondsText(std::uint32_t milliseconds) {
    // 1250 gives 12.5 tenths and shows 1.2, while 1750 gives 17.5 and shows 1.8.
    const float seconds = static_cast<float>(milliseconds) / 1000;
    return Format::General(std::nearbyint(seconds * 10) / 10) + '"';
}

}  // namespace

void UIMenuSkills::SelectRank(Player& player, const Cell& cell, std::uint8_t rank) {
    m_CurrentSpellID = cell.m_Spell->m_Id;
    ShowDetails(*cell.m_Spell, rank);
    ShowRanks(player, cell, rank);
    OfferActions(player, cell, rank);
    // Last, because the steps before it change the texts and rows being laid out.
    m_ContentDescription->RebuildLayout();
}

void UIMenuSkills::ShowDetails(const Spell& spell, std::uint8_t rank) {
    // Only the tooltip depends on the rank; the times and the mana cost are the same for all
    // ranks.
    m_Description->SetText(spell.ToolTip(rank));
    m_SkillName->SetText(spell.GetName());
    m_SkillCastTime->SetText(SecondsText(spell.m_CastTime));
    m_SkillCooldown->SetText(SecondsText(spell.m_Cooldown));
    m_SkillManaCost->SetText(std::to_string(spell.m_ManaCost) + " pm");
    m_PassifLabel->SetActive(spell.m_Passive);
    m_ActifLabel->SetActive(!spell.m_Passive);
    m_CaracteristicsLabels->SetActive(!spell.m_Passive);
}

void UIMenuSkills::ShowRanks(Player& player, const Cell& cell, std::uint8_t shownRank) {
    const int ranks = cell.m_Spell->MaxRank();
    m_Rank->SetActive(ranks > 1);
    std::uint8_t rank = 0;
    for (const Ref<UISpellRankSlot>& slot : UIUtils::BalancePrefabs(m_SlotSpellRankPrefab, ranks, m_ContentSpellRank)) {
        // The increment comes first, so ranks count from 1. With three ranks and two learned, 1
        // and 2 show the icon and 3 shows its number. A spell with a single rank is never marked.
        const bool isLearned = ++rank <= cell.m_LearnedRank && ranks > 1;
        slot->m_SelectedBackground->SetActive(rank == shownRank);
        slot->m_IconLearn->SetActive(isLearned);
        slot->m_RankNumber->SetText(isLearned ? "" : std::to_string(rank));
        // The cell and rank are copied, since the listener runs after this loop has moved on.
        slot->m_Button->m_OnClick.SetListener(&player, [this, &player, cell, rank] { SelectRank(player, cell, rank); });
    }
}

void UIMenuSkills::OfferActions(Player& player, const Cell& cell, std::uint8_t rank) {
    const Spell& spell = *cell.m_Spell;
    if (m_EquipButton) {
        // Only an active spell the player has can go on the bar.
        m_EquipButton->SetActive(player.HasSpell(spell.m_Id) && !spell.m_Passive);
        m_EquipButton->GetComponent<Button>()->m_OnClick.SetListener(
            this, [this, id = static_cast<std::uint16_t>(spell.m_Id)] { ShowSkillBarPanel(id); });
    }

    const bool isNew = cell.m_LearnedRank == 0;
    const bool isAllowed =
        isNew ? player.CanLeanSpell(cell.m_Category, cell.m_TreeRank) : player.CanUpgradeSpell(spell, rank);
    // Just the next rank can be bought: with rank 2 learned the button shows for 3 alone, and for
    // a new spell only for 1.
    m_LearnOrUpdateButton->Object().SetActive(rank == cell.m_LearnedRank + 1 && isAllowed);
    m_ButtonText->SetKey(isNew ? "LearnSkillButton" : "SpellBookUpgrade");
    m_LearnOrUpdateButton->m_OnClick.SetListener(&player, [&player, cell, isNew] {
        if (isNew) {
            player.CmdLearnSpell(cell.m_Category, cell.m_TreeRank);
        } else {
            player.CmdUpgradeSpell(cell.m_Category, cell.m_TreeRank);
        }
        // Plays right after the request, without looking at its outcome.
        cell.m_View->learnAnimator->SetTrigger("Play");
    });
}

}  // namespace ebrin
