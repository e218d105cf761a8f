// The hand points at what to take while nothing is dragged, and at where to drop it while the ghost follows the
// pointer.

#include "engine/scene/Find.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/UiRect.h"
#include "foundation/text/Parsing.h"
#include "hud/bag/UIBagPlugin.h"
#include "hud/equipment/UIEquipmentPlugin.h"
#include "hud/itembar/UIItembar.h"
#include "hud/registry/UIUtils.h"
#include "hud/skills/UISkillbar.h"
#include "hud/skills/UISkillbarSlot.h"
#include "hud/slots/UIDragAndDropable.h"
#include "hud/spellbook/UIMenuSkills.h"
#include "tutorial/desktop/TutoNewPlayerPC.h"
#include "tutorial/spotlight/TutoUIManager.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

// The ghost is looked up by this exact name at each test, so the name must match that of the
// object that follows the pointer.
constexpr char kGhostName[] = "Dragee(Clone)";
constexpr int kGhostOrder = 3;

// Falls back to kHandCellSize (31) when the container has no GridLayout, so the hand gets a width
// either way.
float CellWidthOf(const SceneObject& container) {
    const auto grid = container.GetComponent<GridLayout>();
    return grid ? grid->m_CellSize.x : TutoNewPlayerPC::kHandCellSize;
}

}  // namespace

// Acts only when the state changes. Step4Checking passes true first, so a test without a ghost
// points at the bag and gives false, and further ones do nothing. Once a ghost appears, false
// makes it lift the ghost and point at the weapon socket; the true it returns then skips that work
// until the drag ends.
bool TutoNewPlayerPC::Step4CheckDrag(bool p_StateDragee) {
    const Ref<SceneObject> ghost = FindByName(kGhostName);
    if (!ghost) {
        if (const auto bag = FindFirst<UIBagPlugin>(); bag && p_StateDragee) PointAtFirstBagSlot(*bag, false);
        return false;
    }
    if (p_StateDragee) return true;

    LiftGhost(*ghost);
    const auto equipment = FindFirst<UIEquipmentPlugin>();
    if (!equipment) return true;
    for (const EquipmentSlotInfo& slot : equipment->m_EquipmentSlots) {
        // A weapon entry without a socket object is passed over, and the first one that has it
        // wins.
        if (slot.m_IndexCategory != eEquipmentIndex::Weapon || !slot.m_EquipmentSlot) continue;
        PointHandAt(slot.m_EquipmentSlot->Object());
        SetHandScale(UiRect::Of(slot.m_EquipmentSlot->Object()).Size().x);
        break;
    }
    return true;
}

bool TutoNewPlayerPC::Step16CheckDrag(bool p_StateDragee) {
    return SpellDrag(p_StateDragee, kFirstSpell);
}

bool TutoNewPlayerPC::Step17CheckDrag(bool p_StateDragee) {
    return SpellDrag(p_StateDragee, kSecondSpell);
}

// Without a ghost the hand is placed again at every test, whatever the state, so it follows a cell
// that has moved. With a ghost the work is done once per drag.
bool TutoNewPlayerPC::SpellDrag(bool p_StateDragee, std::uint32_t spellId) {
    const Ref<SceneObject> ghost = FindByName(kGhostName);
    if (!ghost) {
        if (UIUtils::m_SkillsPanel) SetHandScale(CellWidthOf(*UIUtils::m_SkillsPanel->content));
        const Ref<SceneObject> slot = SpellBookSlotOf(spellId);
        if (!slot) return true;
        // Steps 16 and 17 do not show the hand themselves; it appears here once there is a cell to
        // point at, and Step18 hides it.
        ShowHand(true);
        PointHandAt(*slot);
        return false;
    }
    if (p_StateDragee) return true;

    LiftGhost(*ghost);
    const int free = m_Player ? m_Player->FirstSkillBarSlotEnable() : -1;
    const auto bar = UIUtils::m_UISkillBar;
    // The index comes from the player and the slots from the interface, so it is checked against
    // both ends: -1, or 8 on a bar of 8 slots, leaves the hand where it was.
    if (bar && free >= 0 && free < static_cast<int>(bar->m_SkillBar.size()))
        PointHandAt(bar->m_SkillBar[free]->Object());
    return true;
}

// The cells name their drag handles after the player's skill that they show; -1 is a spell not learned.
Ref<SceneObject> TutoNewPlayerPC::SpellBookSlotOf(std::uint32_t spellId) const {
    if (!UIUtils::m_SkillsPanel || !m_Player) return {};
    Ref<SceneObject> found;
    for (const auto& cell : UIUtils::m_SkillsPanel->content->Children()) {
        const auto handle = cell->GetComponentInChildren<UIDragAndDropable>(Inactive::Include);
        if (!handle) continue;
        const int skill = Extensions::ToInt(handle->Object().Name());
        if (skill == -1 || !m_Player->m_Skills.IsIndex(skill)) continue;
        // A handle named "4" leads to m_Skills[4], whose id is compared. The loop does not stop at
        // a match, so the last matching cell is returned.
        if (m_Player->m_Skills[skill].m_Id == spellId) found = cell.get();
    }
    return found;
}

// Whatever the state, the ghost is lifted at every test, since the item bar may have changed under it.
bool TutoNewPlayerPC::Step29CheckDrag(bool /*p_StateDragee*/) {
    const Ref<SceneObject> ghost = FindByName(kGhostName);
    if (ghost) {
        LiftGhost(*ghost);
        // Without a visible bar the hand stays put, but the drag still counts as under way.
        if (!m_ItemBar || !m_ItemBar->Object().IsActiveInHierarchy() || m_ItemBar->m_Itembar.empty()) return true;
        SceneObject& first = m_ItemBar->m_Itembar[0]->Object();
        PointHandAt(first);
        SetHandScale(UiRect::Of(first).Size().x);
        return true;
    }
    if (const auto bag = FindFirst<UIBagPlugin>()) PointAtFirstBagSlot(*bag, true);
    return false;
}

// Step29CheckDrag calls this repeatedly on the same ghost, so it must bear being repeated.
void TutoNewPlayerPC::LiftGhost(SceneObject& ghost) {
    TutoUIManager::AddCanvasToGameObject(ghost, kGhostOrder);
    Canvas::RebuildAll();
}

void TutoNewPlayerPC::PointAtFirstBagSlot(UIBagPlugin& bag, bool withItemOnly) {
    SceneObject& container = *bag.m_Content;
    // Cells added since the last layout pass are not in place yet, so the layout is rebuilt before
    // the hand is pointed at one.
    UiRect::Of(container).RebuildLayout();
    SetHandScale(CellWidthOf(container));
    for (const auto& child : container.Children()) {
        const auto slot = child->GetComponent<UIBagSlot>();
        // With amounts 0, 0 and 5, withItemOnly picks the third cell; otherwise the first child is
        // taken, even an empty one. If no cell fits, the hand keeps its place.
        if (withItemOnly && (!slot || slot->item().m_Amount == 0)) continue;
        return PointHandAt(*child);
    }
}

}  // namespace ebrin
