#include "sandbox/quests/Quests.h"

#include <algorithm>

#include "sandbox/combat/Levels.h"
#include "sandbox/creatures/Creatures.h"
#include "sandbox/items/Inventory.h"
#include "sandbox/map/MapServer.h"
#include "sandbox/players/Arrivals.h"
#include "sandbox/quests/Dialogues.h"
#include "world/creatures/Monster.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

bool IsFinisherSign(OverHeadIconPreset sign) {
    return sign == OverHeadIconPreset::QuestFinisher || sign == OverHeadIconPreset::MainQuestFinisher;
}

NPCMenuButtons OptionForSign(OverHeadIconPreset sign) {
    return *EnumFromName<NPCMenuButtons>(EnumName(sign));
}

void Earn(Player& player, eCurrency currency, std::uint32_t amount) {
    player.Currencies().Set(ToUnderlying(currency), player.GetCurrency(currency) + amount);
}

void GiveRewards(Player& player, const Quest& quest, const std::vector<std::uint8_t>& choices) {
    std::vector<Item> items;
    auto choice = choices.begin();
    for (const ItemsLoot& group : quest.m_ItemsLoot) {
        if (group.m_GroupID == ItemsLoot::kLooseItems) {
            items.insert(items.end(), group.m_Items.begin(), group.m_Items.end());
        } else if (choice != choices.end() && *choice < group.m_Items.size()) {
            items.push_back(group.m_Items[*choice++]);
        }
    }
    for (const Item& item : items) Inventory::Give(player, item);
    if (!items.empty()) player.TargetShowItemLoot(items);
    for (const CurrencyLoot& loot : quest.m_CurrenciesLoot) Earn(player, eCurrency(loot.m_Currency), loot.m_Value);
    for (const ExperienceLoot& loot : quest.m_ExperiencesLoot) Levels::GiveExperience(player, loot.m_Value);
}

void TakeGatheredItems(Player& player, const Quest& quest) {
    for (const QuestObjectiveProgress& objective : quest.m_ObjectifsProgress) {
        if (objective.m_Type != eQuestObjectiveType::GatherItems) continue;
        for (int i = 0; i < objective.m_ObjectiveMax; ++i) {
            Inventory::Take(player, player.GetInventoryBagIndexByItemID(objective.m_Data0), 1);
        }
    }
}

/// Changes whenever the tracker would.
std::vector<int> ProgressOf(const Player& player) {
    std::vector<int> progress;
    for (const Quest& quest : player.QuestsInProgress()) {
        progress.push_back(quest.m_Id);
        for (int i = 0; i < std::ssize(quest.m_ObjectifsProgress); ++i) {
            progress.push_back(quest.GetObjectifProgress(player, i));
        }
    }
    return progress;
}

}  // namespace

REGISTER_TOPIC(Quests);

Quests::Quests(Sandbox& sandbox) : m_Sandbox(sandbox) {
    sandbox.Get<Dialogues>().OnAnyTalk([this](Dialogue& dialogue) { Talk(dialogue); });
    sandbox.Get<Creatures>().OnSlain([](Monster& victim, Player& killer) {
        if (const auto species = Creatures::SpeciesOf(victim))
            Advance(killer, eQuestObjectiveType::KillTarget, ToUnderlying(*species));
    });

    MapServer& maps = sandbox.Get<MapServer>();
    maps.On(&Player::CmdLocalPlayerIsInit, [this](Player& player) {
        std::erase_if(m_Followers, [&](const Follower& follower) { return follower.m_Player == &player; });
        m_Followers.push_back({&player, ProgressOf(player), {}});
    });
    maps.On(&Player::CmdGossipQuestAccept, [this](Player& player, std::uint16_t id) { Accept(player, id); });
    maps.On(&Player::CmdGossipCompleteQuest,
            [this](Player& player, std::uint16_t id, const NullableArray<std::uint8_t>&,
                   const NullableArray<std::uint8_t>& choices, bool) { Complete(player, id, choices); });
    maps.On(&Player::CmdAbandonQuest, [](Player& player, std::uint16_t id) {
        if (player.HasQuestInProgress(id)) player.QuestsInProgress().RemoveAt(player.GetQuestIndexById(id));
    });
    maps.On(&Player::CmdMapIsOpen, [this](Player& player, bool isOpen) {
        if (isOpen) SendMapIcons(player);
    });

    sandbox.AddCommand("quest give ID", "the player takes a quest, whatever comes before it",
                       [this, &maps](Arguments& arguments) {
                           const int id = arguments.Number<int>();
                           if (!Find(id)) throw Refusal("there is no quest {}", id);
                           Accept(maps.Current().As<Player>(), id);
                       });
}

const QuestOffer* Quests::Find(int questId) const {
    const auto offer = std::ranges::find(m_Offers, questId, [](const QuestOffer& each) { return each.m_Quest.m_Id; });
    return offer == m_Offers.end() ? nullptr : &*offer;
}

OverHeadIconPreset Quests::SignOf(const QuestOffer& offer, const Player& player, Species character) {
    using enum OverHeadIconPreset;
    const int id = offer.m_Quest.m_Id;
    const bool isMain = HasAny(offer.m_Quest.m_Flag, eQuestFlags::Main);
    if (offer.m_MapId != player.m_MapID || player.HasCompletedQuest(id)) return None;
    if (player.HasQuestInProgress(id)) {
        if (character != offer.m_Finisher || !player.CanCompleteQuestClientSide(id)) return None;
        return isMain ? MainQuestFinisher : QuestFinisher;
    }
    if (character != offer.m_Giver || (offer.m_After != 0 && !player.HasCompletedQuest(offer.m_After))) return None;
    return isMain ? MainQuestGiver : QuestGiver;
}

OverHeadIconPreset Quests::SignOf(const Player& player, Species character) const {
    OverHeadIconPreset strongest = OverHeadIconPreset::None;
    for (const QuestOffer& offer : m_Offers) strongest = std::max(strongest, SignOf(offer, player, character));
    return strongest;
}

void Quests::Talk(Dialogue& dialogue) const {
    const std::optional<Species> speaker = Creatures::SpeciesOf(dialogue.m_Speaker);
    if (!speaker) return;
    Advance(dialogue.m_Player, eQuestObjectiveType::SpeackNpc, ToUnderlying(*speaker));

    for (const QuestOffer& offer : m_Offers) {
        const OverHeadIconPreset sign = SignOf(offer, dialogue.m_Player, *speaker);
        if (sign == OverHeadIconPreset::None) continue;
        const Quest& quest = offer.m_Quest;
        const bool isDone = IsFinisherSign(sign);
        const int coins = quest.m_CurrenciesLoot.empty() ? 0 : quest.m_CurrenciesLoot.front().m_Value;
        const int experience = quest.m_ExperiencesLoot.empty() ? 0 : quest.m_ExperiencesLoot.front().m_Value;
        dialogue
            .Offer(quest.m_Title.Localised(), isDone ? offer.m_Thanks : quest.ToolTip(), OptionForSign(sign),
                   isDone ? "Complete the quest" : "Accept the quest", {coins, 0, experience}, quest.m_Id)
            .m_ItemsLoot = quest.m_ItemsLoot;
    }
}

void Quests::Accept(Player& player, int questId) const {
    const QuestOffer* offer = Find(questId);
    if (!offer || player.HasQuestInProgress(questId)) return;
    Quest quest = offer->m_Quest;
    if (quest.m_TimeToComplete > 0) quest.m_TimeToComplete += Network::Time();
    player.QuestsInProgress().Add(quest);
    player.TargetInfoBubble(ToUnderlying(eInfoBubbleType::QuestAccept), "Quest accepted", quest.m_Title.Localised());
}

void Quests::Complete(Player& player, int questId, const std::vector<std::uint8_t>& choices) const {
    if (!Find(questId) || !player.CanCompleteQuestClientSide(questId)) return;
    const Quest& quest = Find(questId)->m_Quest;
    player.QuestsInProgress().RemoveAt(player.GetQuestIndexById(questId));
    player.m_QuestsCompleted[questId] = {};
    TakeGatheredItems(player, quest);
    GiveRewards(player, quest, choices);
    player.TargetInfoBubble(ToUnderlying(eInfoBubbleType::QuestComplete), "Quest complete", quest.m_Title.Localised());
    Advance(player, eQuestObjectiveType::CompleteQuest);
}

void Quests::Advance(Player& player, eQuestObjectiveType type, int subject) {
    for (int index = 0; index < player.QuestsInProgress().Count(); ++index) {
        Quest quest = player.QuestsInProgress()[index];
        const auto objective = std::ranges::find_if(quest.m_ObjectifsProgress, [&](const QuestObjectiveProgress& each) {
            return each.m_Type == type && each.m_Data0 == subject && each.m_ObjectiveProgress < each.m_ObjectiveMax;
        });
        if (objective == quest.m_ObjectifsProgress.end()) continue;

        ++objective->m_ObjectiveProgress;
        player.QuestsInProgress().Update(index, quest);
        if (HasAny(quest.m_Flag, eQuestFlags::Achievement) && quest.IsFulfilledClientSide(player)) {
            Earn(player, eCurrency::Achievement, quest.m_Data0);
            player.TargetShowAchivementText(quest.m_Title.Localised());
        }
    }
}

void Quests::SendMapIcons(Player& player) const {
    std::vector<IconPosition> icons = m_Sandbox.Get<Arrivals>().m_Areas[player.m_MapID].m_Icons;
    for (const Ref<Monster>& creature : m_Sandbox.Get<Creatures>().On(player.m_MapID)) {
        const OverHeadIconPreset sign = SignOf(player, *Creatures::SpeciesOf(*creature));
        if (sign != OverHeadIconPreset::None) icons.push_back({.m_TypeIcon = sign, .m_Position = creature->Position()});
    }
    player.TargetSendMapIcons(icons);
}

void Quests::Update() {
    std::erase_if(m_Followers,
                  [](const Follower& each) { return !each.m_Player || !each.m_Player->ConnectionToClient(); });
    for (Follower& follower : m_Followers) {
        const std::vector<int> progress = ProgressOf(*follower.m_Player);
        if (std::exchange(follower.m_Progress, progress) != progress) follower.m_Player->TargetUpdateUIFollowQuest();
        UpdateSigns(follower);
    }
}

void Quests::UpdateSigns(Follower& follower) const {
    Player& player = *follower.m_Player;
    for (const Ref<Monster>& creature : m_Sandbox.Get<Creatures>().On(player.m_MapID)) {
        if (creature->m_GossipId < 0) continue;
        OverHeadIconPreset& shown = follower.m_Signs[creature->NetId()];
        // One that comes into view again comes without its sign.
        const bool isSeen = creature->Identity()->Observers().contains(player.ConnectionToClient());
        const OverHeadIconPreset sign =
            isSeen ? SignOf(player, *Creatures::SpeciesOf(*creature)) : OverHeadIconPreset::None;
        if (std::exchange(shown, sign) == sign || !isSeen) continue;
        // A main quest's sign gives way to no other.
        player.TargetSendUpdateEntityOverHeadIcon(creature->NetId(), OverHeadIconPreset::None);
        player.TargetSendUpdateEntityOverHeadIcon(creature->NetId(), sign);
    }
}

}  // namespace ebrin::sandbox
