/*
 * Opens the loot window when TargetSetLoot arrives, fills its rows and pack views, and closes it
 * once the source is out of reach. Show picks the source, UpdateLoot checks that it can still be
 * used, and ShowGroups splits the groups into loose items and packs. m_TargetLoot is the source
 * now open, while m_RowsOwner remembers whose rows were built last. Take just asks the server; it
 * leaves the rows as they are.
 */
#include "hud/loot/UILoot.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/geometry/Distances.h"
#include "hud/items/UIHoverItemDetails.h"
#include "hud/loot/LootGroups.h"
#include "hud/loot/UILootSlot.h"
#include "hud/loot/UIPackSlot.h"
#include "hud/menu/UISideBar.h"
#include "hud/portraits/UIPortrait.h"
#include "hud/registry/UIUtils.h"
#include "world/creatures/Monster.h"
#include "world/objects/InteractableObject.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UILoot);

Ref<UILoot> UILoot::m_Cache;

void UILoot::OnCreate() {
    m_Cache = this;
    UITarget::m_LootMenu.Set(this);
    Listen(&Entity::TargetSetLoot, this, &UILoot::OnLoot);
}

void UILoot::OnLoot(Entity& source, const NullableArray<ItemsLoot>& groups) {
    // The rows are emptied before closing, since they outlast a close and would show again for the
    // same source.
    if (groups.empty()) {
        ShowGroups({});
        return Hide();
    }
    Show(&source);
    UpdateLoot(groups);
}

void UILoot::Show(const Ref<Entity>& source) {
    m_TargetLoot = source;
    m_Panel->SetActive(true);
    // Stores the new source and compares the old one with it. Reopening the same source keeps its
    // rows; those of another are cleared, or a click on them would ask the new source for an item
    // it may not hold.
    if (std::exchange(m_RowsOwner, source) == source) return;
    ShowGroups({});
    ShowSource();
}

void UILoot::Hide() {
    m_Panel->SetActive(false);
    if (m_SideBar) m_SideBar->HideSideBarDirect(m_Panel);
    if (UIUtils::m_UIHoverItemDetails) UIUtils::m_UIHoverItemDetails->Hide();

    const Ref<Player> player = Utils::ClientLocalPlayer();
    // Clears m_TargetLoot while reading its id, so a second Hide sends no second command.
    if (player && m_TargetLoot) player->CmdCloseLootWindow(std::exchange(m_TargetLoot, nullptr)->NetId());
}

void UILoot::OnUpdate() {
    if (IsShown() && !IsInReach()) Hide();
}

bool UILoot::IsInReach() const {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player || !m_TargetLoot || !m_TargetLoot->IsInWorld() || m_TargetLoot->IsHidden()) return false;

    // The source has to be a dead monster or an InteractableObject. OnUpdate asks again each
    // frame, so a corpse that leaves the Dead state closes the window.
    const bool isCorpse = m_TargetLoot->IsMonster() && m_TargetLoot->m_State == EntityState::Dead;
    if (!isCorpse && !dynamic_cast<const InteractableObject*>(m_TargetLoot.Get())) return false;
    return player->collider && m_TargetLoot->collider &&
           Utils::ClosestDistance(*player->collider, *m_TargetLoot->collider) <= player->interactionRange;
}

void UILoot::UpdateLoot(const NullableArray<ItemsLoot>& groups) {
    if (m_SideBar) m_SideBar->ShowSideBar(m_Panel);
    if (!IsShown()) return;
    if (!IsInReach()) return Hide();

    ShowSource();
    // Null groups keep the rows as they are; an empty list that is not null removes them.
    if (!groups.IsNull()) ShowGroups(groups);
}

void UILoot::ShowSource() {
    const auto* monster = dynamic_cast<const Monster*>(m_TargetLoot.Get());
    m_Title->SetText(monster ? monster->m_MonsterName.Localised() : "");
    m_Portrait->SetTarget(m_TargetLoot);
}

void UILoot::ShowGroups(std::span<const ItemsLoot> groups) {
    const std::span<const Item> items = LootGroups::LooseItems(groups);
    const auto rows = UIUtils::BalancePrefabs(m_SlotLoot, static_cast<int>(items.size()), m_ContentOptions);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->ShowItem(items[i]);
        // The index counts loose items from 0, so the third row asks for index 2. The listener is
        // set anew on each fill, as rows are reused.
        rows[i]->m_Button->m_OnClick.SetListener(
            this, [this, i] { Take(ItemsLoot::kLooseItems, static_cast<std::uint8_t>(i)); });
    }

    const std::vector<ItemsLoot> packs = LootGroups::Packs(groups);
    const auto views = UIUtils::BalancePrefabs(m_PackLoot, static_cast<int>(packs.size()), m_ContentOptionsPack);
    for (std::size_t i = 0; i < views.size(); ++i) views[i]->InitPack(packs[i]);
}

void UILoot::Take(std::int8_t groupId, std::uint8_t index) const {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (player && m_TargetLoot) player->CmdTakeLootItem(m_TargetLoot, groupId, index);
}

}  // namespace ebrin
