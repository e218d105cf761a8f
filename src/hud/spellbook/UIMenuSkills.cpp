/*
 * Draws the skill tree as a grid, a row to each speciality and a column to each rank, from the
 * catalogue and the local player's skills. OnUpdate compares the player's progress with what was
 * last drawn and, on a difference or a request, runs InitMenuSkill, which makes the cells and then
 * has them filled one spell at a time. A press on a cell ends in Select, which also remembers the
 * cell's place, so the next rebuild can select it again.
 */
#include "hud/spellbook/UIMenuSkills.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/catalogues/ScriptableSkillsTree.h"
#include "foundation/records/SpellBookRows.h"
#include "hud/portraits/UIPortrait.h"
#include "hud/registry/BalancePrefabs.h"
#include "hud/skills/UIOpenSkillBar.h"
#include "hud/skills/UISkillbar.h"
#include "hud/slots/UIDragAndDropable.h"
#include "hud/spellbook/UIMenuSkillSlot.h"
#include "world/WorldNotices.h"
#include "world/player/Player.h"
#include "world/spells/Spell.h"

namespace ebrin {
namespace {

constexpr int kTreeRanks = 9;
constexpr int kSpecialities = 5;

// Learning or upgrading a skill raises the sum of ranks: skills at ranks 2, 0 and 1 give 3. A
// change that leaves level, points and sum as they were is not noticed here and needs
// RefreshSpells.
std::tuple<int, int, int> ProgressOf(const Player& player) {
    int ranks = 0;
    for (const Skill& skill : player.m_Skills) ranks += skill.m_Rank;
    return {player.m_Level, player.TalentPoint(), ranks};
}

}  // namespace

REGISTER_COMPONENT(UIMenuSkills);

void UIMenuSkills::OnCreate() {
    m_OpenSkillBarButton = Object().GetComponent<UIOpenSkillBar>();
    WorldNotices::m_SkillBarChanged.Connect(this, [this] { m_SkillBarPanel->SetActive(false); });
}

void UIMenuSkills::OnEnable() {
    // Opening the book goes back to the first Sword cell. The rebuild itself waits for OnUpdate,
    // which then finds these two values.
    m_LastSelectedSpellType = eSpecType::Sword;
    m_LastSelectedSpellRank = 0;
    RefreshSpells();
}

void UIMenuSkills::Show() {
    Object().SetActive(true);
    m_SkillBar->DisableDragAndDrop();
}

void UIMenuSkills::Hide() {
    ResetAllSelectedSpells();
    // A borrowed bar would be hidden along with the book.
    if (m_OpenSkillBarButton && m_OpenSkillBarButton->IsOpen()) m_OpenSkillBarButton->CloseSkillBar();
    m_SkillBarPanel->SetActive(false);
    Object().SetActive(false);
    m_SkillBar->DisableDragAndDrop();
}

void UIMenuSkills::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // The cells' listeners end with the player, as on a change of map.
    if (!player) return RefreshSpells();
    // The exchange stands first so that the flag is cleared whenever it is set. Behind the
    // comparison it could be skipped, and the grid would be built again a frame later.
    if (std::exchange(m_RefreshSpells, false) || m_ShownProgress != ProgressOf(*player)) InitMenuSkill();

    // The rank headings follow the grid sideways but keep their height. Content that went from x 0
    // to -120 has scrolled 120, so the headings stand 120 left of their start.
    const float scrolled = m_initialContentX - content->LocalPosition().x;
    topLineGob->SetLocalPosition(Vec2(m_initialTopBarX - scrolled, topLineGob->LocalPosition().y));
}

void UIMenuSkills::InitMenuSkill() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    // Stored before drawing, or OnUpdate would see a difference and rebuild in every frame.
    m_ShownProgress = ProgressOf(*player);

    ResetAllSelectedSpells();
    m_Description->SetText("");
    m_SkillName->SetText("");
    m_LearnOrUpdateButton->Object().SetActive(false);
    if (m_EquipButton) m_EquipButton->SetActive(false);

    UIUtils::BalancePrefabs(topLinePrefab, kTreeRanks, topLineGob);
    // Asks for 9 * 5 = 45 cells. InitMenuPlayerSkills finds them by child index, so this has to
    // come before it.
    UIUtils::BalancePrefabs(slotPrefab, kTreeRanks * kSpecialities, content);
    for (int i = 0; i < kTreeRanks; ++i) {
        topLineGob->Child(i)->GetComponentInChildren<Text>()->SetText("Rank " + std::to_string(i + 1));
    }
    // The layout is settled before the two start positions are read, since OnUpdate measures
    // scrolling from them.
    UiRect::Of(Object()).RebuildLayout();
    m_initialContentX = content->LocalPosition().x;
    m_initialTopBarX = topLineGob->LocalPosition().x;

    InitMenuPlayerSkills(*player);
}

void UIMenuSkills::InitMenuPlayerSkills(Player& player) {
    m_Portrait->SetTarget(&player);
    m_Level->SetText(std::to_string(player.m_Level));
    m_TalentPoint->SetText(std::to_string(player.TalentPoint()));

    // A catalogue that failed to download leaves no tree, or a tree without its spells.
    if (!ScriptableSkillsTree::m_Cache) return;
    for (const SkillTree& tree : ScriptableSkillsTree::m_Cache->m_SkillTree) {
        const auto row = Utils::m_SpecTypeToUILineNumber.find(tree.m_Category);
        if (row == Utils::m_SpecTypeToUILineNumber.end()) continue;
        for (const SkillTreeSlot& slot : tree.m_Skills) {
            const Spell* spell = Spell::GetSpellTemplate(slot.m_SkillId);
            // Ranks in the tree count from 0, so 9 is already past the last column and would land
            // in the next speciality's row.
            if (!spell || slot.m_Rank >= kTreeRanks) continue;
            const int index = player.GetSpellIndex(spell->m_Id);
            // Rank 2 in row 1 is child 2 + 9 * 1 = 11. A spell the player does not have gets
            // learned rank 0, without its index being used on m_Skills.
            FillCell(player, {spell, tree.m_Category, slot.m_Rank,
                              index == Entity::kNoSkill ? std::uint8_t{0} : player.m_Skills[index].m_Rank,
                              content->Child(slot.m_Rank + kTreeRanks * row->second)->GetComponent<UIMenuSkillSlot>()});
        }
    }
}

void UIMenuSkills::FillCell(Player& player, const Cell& cell) {
    UIMenuSkillSlot& view = *cell.m_View;
    view.m_OpenSkillBar = m_OpenSkillBarButton;
    view.m_SkillRank1->SetActive(cell.m_TreeRank == 0);
    // A learned spell is not blocked, even when the player could not learn it now.
    view.m_Block->SetActive(cell.m_LearnedRank == 0 && !player.CanLeanSpell(cell.m_Category, cell.m_TreeRank));
    view.ShowSpell(*cell.m_Spell, cell.m_LearnedRank);

    // Spells reach the bar through the equip button.
    view.dragAndDropable->SetIndex(player.GetSpellIndex(cell.m_Spell->m_Id));
    view.dragAndDropable->dragable = view.dragAndDropable->dropable = false;

    view.m_Button->SetInteractable(true);
    // The cell is captured by value because the listener outlives this call. An unlearned spell
    // has rank 0, which is raised to 1 so that there is a rank to show.
    view.m_Button->m_OnClick.SetListener(
        &player, [this, &player, cell] { Select(player, cell, std::max<std::uint8_t>(cell.m_LearnedRank, 1)); });
    if (cell.m_Category == m_LastSelectedSpellType && cell.m_TreeRank == m_LastSelectedSpellRank) {
        Select(player, cell, 1);
    }
}

// With learned rank 2, rank 3 is shown if the player can take it, and `otherwise` if not. Earlier
// marks are cleared first, so one cell at most stays selected.
void UIMenuSkills::Select(Player& player, const Cell& cell, std::uint8_t otherwise) {
    ResetAllSelectedSpells();
    const auto next = static_cast<std::uint8_t>(cell.m_LearnedRank + 1);
    SelectRank(player, cell, player.CanUpgradeSpell(*cell.m_Spell, next) ? next : otherwise);
    cell.m_View->SetSelected(true);
    if (m_OpenSkillBarButton && m_OpenSkillBarButton->IsOpen()) m_OpenSkillBarButton->CloseSkillBar();
    m_LastSelectedSpellType = cell.m_Category;
    m_LastSelectedSpellRank = cell.m_TreeRank;
}

void UIMenuSkills::ResetAllSelectedSpells() {
    // Goes through the whole grid, so no record of the marked cell is needed.
    for (const auto& view : content->GetComponentsInChildren<UIMenuSkillSlot>()) view->SetSelected(false);
}

void UIMenuSkills::ShowSkillBarPanel(std::uint16_t spellId) {
    m_SkillBarPanel->SetActive(true);
    m_SkillBarPanel->GetComponentInChildren<UISkillbar>()->m_CacheSpellId = spellId;
}

}  // namespace ebrin
