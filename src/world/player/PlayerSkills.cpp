/*
 * Casts the local player's spells and answers questions about cooldowns, talent points and the
 * skill tree. A cast stamps a local copy of the skill list and the global cooldown first, then
 * goes out as a command. The tree queries build on one another: the highest known rank in a
 * category yields the best category, and that helps to decide which grade may be learned next.
 * They read the cached catalogue through one helper, so without a catalogue they find no branch
 * and answer zero or None.
 */
#include <algorithm>

#include "appearance/feedback/FeedbackManager.h"
#include "engine/core/ProcessState.h"
#include "foundation/catalogues/ScriptableSkillsTree.h"
#include "world/player/Player.h"
#include "world/spells/Skills.h"
#include "world/spells/Spell.h"

namespace ebrin {
namespace {

/// The spells whose ranks count as upgrades.
constexpr std::uint32_t kPossibleSpellsLearned[] = {33, 3, 4, 8, 10, 6, 202, 203, 36, 204, 205, 206};
constexpr int kPointsPerGrade = 3;

/// Empty when the catalogue could not be loaded.
std::span<const SkillTree> SpellTree() {
    const auto& tree = ScriptableSkillsTree::m_Cache;
    // The span only views the cached catalogue, so it must not be kept beyond the catalogue's
    // life.
    return tree ? tree->m_SkillTree : std::span<const SkillTree>();
}

}  // namespace

std::vector<Skill> Player::m_CurrentSkillsLocalPlayer;
int Player::m_CurrentSkillLocalPlayer = kNoSkill;
// Statics would otherwise carry one session's skills into the next when the process state is
// reset.
ON_PROCESS_RESET(Player::m_CurrentSkillsLocalPlayer.clear(); Player::m_CurrentSkillLocalPlayer = Entity::kNoSkill);

void Player::UseSkill(std::int32_t spellId, Vec2 direction) {
    const int index = spellId < 0 ? kNoSkill : GetSpellIndex(spellId);
    const Spell* spell = index == kNoSkill ? nullptr : Skills::Template(m_Skills[index]);
    // A negative id, an unknown spell or a missing template ends the call before any feedback,
    // cooldown or command.
    if (!spell) return;

    FeedbackManager::LaunchFeedback(spell->m_FeedbackTypeCaster);
    // The whole list is copied, so the index found in m_Skills fits the copy too, and the cast
    // time is stamped without touching m_Skills.
    m_CurrentSkillsLocalPlayer.assign(m_Skills.begin(), m_Skills.end());
    m_CurrentSkillLocalPlayer = index;
    m_CurrentSkillsLocalPlayer[index].m_CastTimeEnd = Network::Time() + Skills::castTime(m_Skills[index]);
    m_GlobalCooldownEnd = Network::Time() + m_GlobalCooldown;

    CmdUseSkill(spellId, direction);
}

float Player::CooldownPctRemainaingForSpell(int skillIndex) const {
    // An index outside the list falls back to a default Skill instead of reading out of bounds.
    const Skill skill = m_Skills.IsIndex(skillIndex) ? m_Skills[skillIndex] : Skill();
    // The longer of the two waits sets the result, and its own full length must go with it. With 2
    // s left of an 8 s cooldown the result is 1 - 2 / 8 = 0.75.
    const bool isGlobal = GlobalCooldownRemaining() > skill.CooldownRemaining();
    const double remaining = isGlobal ? GlobalCooldownRemaining() : skill.CooldownRemaining();
    const double length = isGlobal ? m_GlobalCooldown : Skills::cooldown(skill);
    // A cooldown without length counts as finished, which also avoids a division by zero.
    return length > 0 ? static_cast<float>(1 - remaining / length) : 1;
}

void Player::ResetCooldowns() {
    for (int i = 0; i < m_Skills.Count(); ++i) {
        Skill skill = m_Skills[i];
        skill.m_CooldownEnd = 0;
        // The loop changes a copy, so the list only sees the new value through Set.
        m_Skills.Set(i, skill);
    }
}

std::uint8_t Player::GetMaxRankOnCategorySpellTree(eSpecType category) const {
    const std::span<const SkillTree> tree = SpellTree();
    const auto branch = std::ranges::find(tree, category, &SkillTree::m_Category);
    if (branch == tree.end()) return 0;

    std::uint8_t best = 0;
    for (const SkillTreeSlot& slot : branch->m_Skills) {
        // A rank counts only if the player has the spell and its template exists; with none, the
        // result stays 0.
        if (HasSpell(slot.m_SkillId) && Spell::GetSpellTemplate(slot.m_SkillId)) best = std::max(best, slot.m_Rank);
    }
    return best;
}

eSpecType Player::GetMaxCategorySpellOnSpellTree() const {
    eSpecType best = eSpecType::None;
    std::uint8_t bestRank = 0;
    for (const SkillTree& branch : SpellTree()) {
        // The comparison is strict, so on equal ranks the earlier branch wins, and None remains
        // when every rank is 0.
        if (const std::uint8_t rank = GetMaxRankOnCategorySpellTree(branch.m_Category); rank > bestRank) {
            best = branch.m_Category;
            bestRank = rank;
        }
    }
    return best;
}

std::uint8_t Player::GetMaxRankSpellOnSpellTree() const {
    return GetMaxRankOnCategorySpellTree(GetMaxCategorySpellOnSpellTree());
}

bool Player::CanLeanSpell(eSpecType category, std::uint8_t grade) const {
    // Each grade above the first needs three more points spent: grade 1 needs 0, grade 3 needs 3 *
    // (3 - 1) = 6.
    if (TalentPoint() == 0 || TalenPointSpended() < kPointsPerGrade * (grade - 1)) return false;
    // Grades up to the best rank in any category are open everywhere; beyond that, only the next
    // step in this category is. With a best rank of 3 elsewhere and 1 here, grades 1 to 3 pass and
    // 4 does not.
    return grade <= GetMaxRankSpellOnSpellTree() || grade == GetMaxRankOnCategorySpellTree(category) + 1;
}

bool Player::CanUpgradeSpell(const Spell& spell, std::uint8_t rank) const {
    return TalentPoint() != 0 && rank <= spell.MaxRank();
}

eSpecType Player::GetSpecFlag() const {
    eSpecType flags = eSpecType::None;
    for (const SkillTree& branch : SpellTree()) {
        for (const SkillTreeSlot& slot : branch.m_Skills) {
            // One known spell is enough to set its category's bit, so several categories can be
            // combined in the result.
            if (HasSpell(slot.m_SkillId)) flags |= branch.m_Category;
        }
    }
    return flags;
}

std::uint8_t Player::UpgradeNb() const {
    std::uint32_t count =
        m_LearnedCaracteristics.m_Attack + m_LearnedCaracteristics.m_Defense + m_LearnedCaracteristics.m_Crit;
    for (const Skill& skill : m_Skills) {
        // The listed ids are distinct, so the count is 0 or 1 and serves as a membership test.
        // Attack 2, defense 1, crit 0 and one listed spell of rank 3 give 6.
        if (std::ranges::count(kPossibleSpellsLearned, skill.m_Id)) count += skill.m_Rank;
    }
    return static_cast<std::uint8_t>(count);
}

}  // namespace ebrin
