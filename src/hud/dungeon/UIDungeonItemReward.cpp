/*
 * Lets the player pick one of the items earned in a run, or crystals instead. Each update reads
 * the offers from the local player and refreshes the containers, so the list on the player decides
 * whether the window is up. A click on a container sends its index; the answering call opens a
 * confirmation that compares the new item with the old one, and Confirm sends the index remembered
 * there.
 */
#include "hud/dungeon/UIDungeonItemReward.h"

#include <fmt/core.h>

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/records/Dungeon.h"
#include "hud/dungeon/UIDungeonRewardItemContainer.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIDungeonItemReward);

void UIDungeonItemReward::OnCreate() {
    Listen(&PlayerCalls::TargetShowRewardChoice, this, &UIDungeonItemReward::ShowRewardChoice);
    m_ButtonConfirm->m_OnClick.SetListener(this, &UIDungeonItemReward::Confirm);
    m_ButtonCrystal->m_OnClick.SetListener(this, [] {
        if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdChooseCrystalReward();
    });
    for (int i = 0; i < std::ssize(m_DungeonContainers); ++i) {
        // The index is captured by value, as the loop variable is gone by the time of a click. It
        // is also the index of the offer, since Show puts offer i into container i.
        m_DungeonContainers[i]->m_Button->m_OnClick.SetListener(this, [i] {
            if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdChooseItemReward(i);
        });
    }
}

void UIDungeonItemReward::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    const std::vector<DungeonItemReward>& offers = player->ListDungeonRewardItem().Elements();
    // No offers left also means nothing to confirm, so both panels close.
    if (offers.empty()) {
        Hide();
        m_PanelConfirmation->SetActive(false);
    }
    // Runs before Show, so when offers first appear m_Show is raised in this update and the panel
    // follows in the next one.
    ApplySceneRule();
    if (!offers.empty()) Show(offers);
}

void UIDungeonItemReward::Show(const std::vector<DungeonItemReward>& offers) {
    m_Show = true;
    for (std::size_t i = 0; i < m_DungeonContainers.size(); ++i) {
        if (i < offers.size()) {
            m_DungeonContainers[i]->Show(offers[i]);
            m_CrystalTotal->SetText(std::to_string(offers[i].m_ItemPrice));
        } else {
            // Containers are fixed in number. With three of them and two offers, the third is
            // cleared of what it showed before.
            m_DungeonContainers[i]->Clear();
        }
    }
}

void UIDungeonItemReward::ShowRewardChoice(int index, int oldInventoryIndex, int oldItemPrice) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // The offers may have changed before the call arrives, so an index that no longer fits is
    // ignored.
    if (!player || !player->ListDungeonRewardItem().IsIndex(index)) return;

    const DungeonItemReward& offer = player->ListDungeonRewardItem()[index];
    // Kept for Confirm, which has no index of its own.
    m_Index = index;
    m_PanelConfirmation->SetActive(true);
    m_TextNewItem->SetText(offer.m_Name);
    m_ImageNewItem->SetSprite(UIDungeonRewardItemContainer::IconOf(offer));

    // An index outside the inventory means that no item is replaced. The old half is hidden, and
    // the lookup below is skipped.
    m_PanelOld->SetActive(player->m_Inventory.IsIndex(oldInventoryIndex));
    if (!m_PanelOld->IsActive()) return;
    const Item& old = player->m_Inventory[oldInventoryIndex];
    m_ImageOldItem->SetSprite(old.icon());
    m_TextOldItem->SetText(old.m_Name.GetStringForLocal(Local::EN));
    // Half the old price, rounded down: 75 shows as +37.
    m_OldItemCrystal->SetText(fmt::format("+{}", oldItemPrice / 2));
}

void UIDungeonItemReward::Confirm() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdChooseItemRewad(m_Index);
}

}  // namespace ebrin
