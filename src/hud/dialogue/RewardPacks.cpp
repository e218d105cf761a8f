/*
 * Builds the views of the reward packs by splitting the packs from the loot groups, matching the
 * number of views to them and filling each one in order.
 */
#include "hud/dialogue/RewardPacks.h"

#include "hud/loot/LootGroups.h"
#include "hud/loot/UIPackSlot.h"
#include "hud/registry/BalancePrefabs.h"

namespace ebrin {

std::vector<Ref<UIPackSlot>> ShowRewardPacks(std::span<const ItemsLoot> groups, const Ref<UIPackSlot>& prefab,
                                             const Ref<SceneObject>& parent) {
    const std::vector<ItemsLoot> packs = LootGroups::Packs(groups);
    auto views = UIUtils::BalancePrefabs(prefab, static_cast<int>(packs.size()), parent);
    for (std::size_t i = 0; i < packs.size(); ++i) {
        // A pack without items switches its view off, and views are reused.
        views[i]->Object().SetActive(true);
        // Set again on each fill, along with the view itself, so a reused view starts in the same
        // state as a new one.
        views[i]->m_Button->SetActive(false);
        views[i]->InitPack(packs[i]);
    }
    // The caller keeps these views, since the player's selection is read back from them.
    return views;
}

}  // namespace ebrin
