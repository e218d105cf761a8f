/*
 * Runs the dialogue window, from the arrival of its pages to its closing. Show stores the pages,
 * TurnTo validates an index, and LoadScriptableGossip clears the window, finds the speaker and
 * fills in the text and the options. Each update closes the window once the player is gone or the
 * speaker is out of reach, unless the options panel is open. m_Index and m_GossipBuild are the
 * shared state that the option code reads, so pages should be changed through TurnTo.
 */
#include "hud/dialogue/UIGossip.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/geometry/Distances.h"
#include "hud/dialogue/GossipViews.h"
#include "hud/dialogue/RewardPacks.h"
#include "hud/dialogue/UINpcButtonSlotGeneral.h"
#include "hud/frames/ShownName.h"
#include "hud/loot/LootGroups.h"
#include "hud/loot/UILootSlot.h"
#include "hud/loot/UIPackSlot.h"
#include "hud/menu/UISideBar.h"
#include "hud/portraits/UIPortrait.h"
#include "hud/registry/BalancePrefabs.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIGossip);

Provider<IGuildRecruiter> UIGossip::m_GuildWindow;

void UIGossip::OnCreate() {
    UITarget::m_GossipMenu.Set(this);
    Listen(&PlayerCalls::TargetSendGossip, this,
           [this](const NullableArray<GeneralGossipBuild>& pages) { Show(pages, 0); });
    Listen(&PlayerCalls::TargetCloseGossip, this, &UIGossip::Hide);
}

void UIGossip::OnUpdate() {
    if (!IsShown()) return;
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // The options panel is exempt from the distance check, but not from the loss of the player.
    if (!player || (!isOption && !IsSpeakerInReach(*player))) Hide();
}

// Two ways to stay in reach: the selected target, if it is the one the dialogue was opened on, or
// else the entity the player can interact with. An entity without a collider is never near.
bool UIGossip::IsSpeakerInReach(const Player& player) const {
    const auto isNear = [&](const Entity& other) {
        return other.collider && Utils::ClosestDistance(*player.collider, *other.collider) <= player.interactionRange;
    };
    const Ref<Entity>& target = player.target;
    const bool canTalk = target && (target->IsMonster() || target.As<Player>());
    // Compares with the id that FindSpeaker recorded, so selecting another monster or player
    // nearby doesn't keep the window open by this route.
    if (canTalk && target->NetId() == m_CurrentGossipPrimaryTarget && isNear(*target)) return true;

    const Ref<Entity>& secondary = player.m_InteractableEntity;
    // A gossip id of 0 is valid, while a network id of 0 is not.
    return secondary && secondary->m_GossipId >= 0 && secondary->NetId() != 0 && isNear(*secondary);
}

void UIGossip::Show(std::vector<GeneralGossipBuild> pages, int index) {
    m_GossipBuild = std::move(pages);
    TurnTo(index);
}

void UIGossip::Hide() {
    if (m_SideBar) m_SideBar->HideSideBarDirect(m_Panel);
    m_GeneralPanel->SetActive(false);
    m_Panel->SetActive(false);
    m_Options->SetActive(false);
    // Without this, the distance check would stay off for the next dialogue.
    isOption = false;
}

void UIGossip::ShowOptions() {
    isOption = true;
    m_Panel->SetActive(true);
    m_GeneralPanel->SetActive(false);
    m_Options->SetActive(true);
    m_Title->SetText("Options");
}

// Null for an index outside the pages. With three pages, 0 to 2 are valid, while -1 and 3 give
// null.
const GeneralGossipBuild* UIGossip::PageAt(int index) const {
    return index >= 0 && index < std::ssize(m_GossipBuild) ? &m_GossipBuild[index] : nullptr;
}

void UIGossip::TurnTo(int index) {
    // The one gate to a page: the code that builds it indexes m_GossipBuild and uses the player
    // without checking again. An empty list of pages ends here too, by closing the window.
    if (!PageAt(index) || !Utils::ClientLocalPlayer()) return Hide();
    m_Index = index;
    LoadScriptableGossip();
}

void UIGossip::LoadScriptableGossip() {
    // Comes first, because the options built at the end open the panels they need and a later
    // reset would close them again.
    ResetPage();
    if (m_SideBar) m_SideBar->ShowSideBar(m_Panel);
    m_Panel->SetActive(true);
    m_GeneralPanel->SetActive(true);
    if (!FindSpeaker()) {
        Log::Warning("UiGossip Error : not an interactable and not a primary target such as Player or Monster");
        return;
    }

    const GeneralGossipBuild& page = m_GossipBuild[m_Index];
    m_Portrait->SetTarget(m_Speaker);
    // A page with an owner id is shown even if that entity can't be found, so the speaker may be
    // null here.
    m_Title->SetText(m_Speaker ? ShownName(*m_Speaker) : "");
    m_DialogueText->SetText(page.m_GossipText.Localised());

    const auto& options = page.m_GossipButtonOptions;
    const auto slots =
        UIUtils::BalancePrefabs(m_ButtonNpcSlotGeneral, static_cast<int>(options.size()), m_ContentOptions);
    for (std::size_t i = 0; i < slots.size(); ++i) BuildOption(*slots[i], options[i]);
}

// Closes what the options of the former page opened. A page without a price would otherwise still
// show the last one, and a typed guild name would carry over.
void UIGossip::ResetPage() {
    m_ItemRewardPanel->SetActive(false);
    m_RewardPanel->m_Panel->SetActive(false);
    m_GossipPrice->m_Panel->SetActive(false);
    m_PanelGossipInputField->SetActive(false);
    m_Options->SetActive(false);
    isOption = false;
    m_GossipInputField->SetText("");
    // Asking for zero views empties the list of loose items.
    UIUtils::BalancePrefabs(m_LootSlotItem, 0, m_ContentItems);
}

// The first page decides where the speaker comes from: an owner id of 0 there means the player's
// current target. Reading the front is valid because TurnTo has already found a page.
bool UIGossip::FindSpeaker() {
    if (m_GossipBuild.front().m_OwnerNetId != 0) {
        m_Speaker = Utils::GetEntityWithNetID(m_GossipBuild[m_Index].m_OwnerNetId);
        return true;
    }
    m_Speaker = Utils::ClientLocalPlayer()->target;
    // Remembered for IsSpeakerInReach. A speaker found by owner id isn't recorded here.
    if (m_Speaker) m_CurrentGossipPrimaryTarget = m_Speaker->NetId();
    return static_cast<bool>(m_Speaker);
}

// Loose items are given outright and get one row each; the packs to choose from get their own
// views. The panel is hidden when there are no groups at all.
void UIGossip::ShowItemFromData(const std::vector<ItemsLoot>& groups) {
    m_ItemRewardPanel->SetActive(!groups.empty());
    const std::span<const Item> items = LootGroups::LooseItems(groups);
    const auto rows = UIUtils::BalancePrefabs(m_LootSlotItem, static_cast<int>(items.size()), m_ContentItems);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->ShowItem(items[i]);
    // Replaces the views of the former quest, which CompleteQuest would otherwise read for its
    // choices.
    m_Packs = ShowRewardPacks(groups, m_PackLoot, m_ContentItemsPack);
}

void UIGossip::ShowPriceFromData(std::int32_t coins) {
    m_GossipPrice->UpdatePrice(coins);
}

void UIGossip::ShowCurrenciesAndXPFromData(std::uint16_t coins, std::uint16_t experience) {
    m_RewardPanel->UpdateReward(coins, experience);
}

void UIGossip::ShowInputField(bool isInteractable) {
    m_PanelGossipInputField->SetActive(true);
    m_GossipInputField->SetInteractable(isInteractable);
}

}  // namespace ebrin
