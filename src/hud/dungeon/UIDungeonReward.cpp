/*
 * Lets the local player pick one of the offered spells or statistics. Every update reads the
 * player's list of offers again, fills one card per offer and shows the selected one in detail. A
 * click on a card merely stores its index in m_CurrentSpell, and the next update draws the new
 * selection. LearnCurrentSpell passes that index, not the spell's id, to the player's command.
 */
#include "hud/dungeon/UIDungeonReward.h"

#include <fmt/core.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/records/Dungeon.h"
#include "world/player/Player.h"
#include "world/spells/Spell.h"

namespace ebrin {

REGISTER_COMPONENT(UIDungeonReward);
REGISTER_COMPONENT(UIDungeonRewardContainer);

void UIDungeonReward::OnCreate() {
    for (int i = 0; i < std::ssize(m_DungeonContainers); ++i) {
        // The index is captured by value, so each button keeps the number of its own card.
        m_DungeonContainers[i]->m_Button->m_OnClick.SetListener(this, [this, i] { m_CurrentSpell = i; });
    }
}

void UIDungeonReward::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    const SyncListDungeonReward& rewards = player->ListDungeonRewards();
    // The list can shrink between updates. An index that it no longer has falls back to the first
    // offer, so that one offer is selected whenever there are offers.
    if (!rewards.IsIndex(m_CurrentSpell)) m_CurrentSpell = 0;
    if (rewards.Count() == 0) Hide();
    ApplySceneRule();
    if (rewards.Count() > 0) Show(*player);
}

void UIDungeonReward::Show(const Player& player) {
    m_Show = true;
    const SyncListDungeonReward& rewards = player.ListDungeonRewards();
    for (int i = 0; i < std::ssize(m_DungeonContainers); ++i) {
        UIDungeonRewardContainer& card = *m_DungeonContainers[i];
        card.Object().SetActive(rewards.IsIndex(i));
        if (!rewards.IsIndex(i)) continue;

        const Description reward = Describe(rewards[i], player);
        card.m_Title->SetText(reward.m_Name);
        card.m_Icon->SetSprite(reward.m_Icon);
        card.m_UpgradeArrow->SetActive(reward.m_IsKnown);
        card.m_Selected->SetActive(i == m_CurrentSpell);
        if (i == m_CurrentSpell) ShowCurrentSpell(reward);
    }
}

UIDungeonReward::Description UIDungeonReward::Describe(const DungeonReward& reward, const Player& player) const {
    // Type 0 is a statistic: id 0 is attack, 1 is defense and every other id is crit. For other
    // types the id is that of a spell.
    if (reward.m_Type == 0) {
        if (reward.m_Id == 0) return {AttackSprite, "Attack Stat", "Attack up"};
        if (reward.m_Id == 1) return {DefenseSprite, "Defense Stat", "Defense up"};
        return {CritSprite, "Crit Stat", "Critical up"};
    }

    const Spell* spell = Spell::GetSpellTemplate(reward.m_Id);
    // An unknown spell keeps the defaults: empty texts, "-" as its cooldown and power 0.
    if (!spell) return {};
    // A cooldown of 8000 is written as 8'. The tooltip of rank 1 stands in for an empty
    // description.
    return {.m_Icon = spell->m_Icon,
            .m_Name = spell->GetName(),
            .m_Text = spell->m_Description.empty() ? spell->ToolTip(/*rank=*/1) : spell->m_Description,
            .m_Cooldown = fmt::format("{}'", spell->m_Cooldown / 1000),
            .m_Power = static_cast<std::size_t>(spell->m_Power),
            .m_IsKnown = player.GetSkillIndexByID(reward.m_Id) >= 0};
}

void UIDungeonReward::ShowCurrentSpell(const Description& reward) {
    m_Sprite->SetSprite(reward.m_Icon);
    m_Title->SetText(reward.m_Name);
    m_TextDescription->SetText(reward.m_Text);
    m_Cooldown->SetText(reward.m_Cooldown);
    // At most one object is on, the one whose position equals the power. A power past the end
    // switches all of them off, and so does a negative one, which the cast to std::size_t made
    // huge.
    for (std::size_t i = 0; i < m_GobPower.size(); ++i) m_GobPower[i]->SetActive(i == reward.m_Power);
}

void UIDungeonReward::LearnCurrentSpell() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdLearnSkillOnLevelUp(m_CurrentSpell);
}

}  // namespace ebrin
