#pragma once

#include "engine/core/Ref.h"
#include "foundation/records/Notices.h"
#include "foundation/records/Quest.h"
#include "sandbox/Sandbox.h"
#include "sandbox/creatures/Species.h"

namespace ebrin::sandbox {

struct Dialogue;

struct QuestOffer {
    /// The `m_Data0` of an objective is the species to slay or speak to, or the item to gather.
    Quest m_Quest;
    std::int32_t m_MapId = 0;
    Species m_Giver{};
    Species m_Finisher{};
    /// The quest to hand in before this one is offered, or 0.
    int m_After = 0;
    std::string m_Thanks;
};

/// Offers quests, counts their objectives, rewards them, and keeps signs, map and tracker in step.
class Quests : public Topic {
public:
    explicit Quests(Sandbox& sandbox);
    void Update() override;

    void Add(QuestOffer offer) { m_Offers.push_back(std::move(offer)); }
    /// Counts one towards every open objective of that type and subject. An achievement that it fulfils is awarded.
    static void Advance(Player& player, eQuestObjectiveType type, int subject = 0);

private:
    /// What a player's client was last told.
    struct Follower {
        Ref<Player> m_Player;
        std::vector<int> m_Progress;
        /// By network id.
        std::map<std::uint32_t, OverHeadIconPreset> m_Signs;
    };

    const QuestOffer* Find(int questId) const;
    /// What a character has for the player in that quest: the offer, the reward or nothing.
    static OverHeadIconPreset SignOf(const QuestOffer& offer, const Player& player, Species character);
    OverHeadIconPreset SignOf(const Player& player, Species character) const;

    void Talk(Dialogue& dialogue) const;
    void Accept(Player& player, int questId) const;
    void Complete(Player& player, int questId, const std::vector<std::uint8_t>& choices) const;
    void SendMapIcons(Player& player) const;
    void UpdateSigns(Follower& follower) const;

    Sandbox& m_Sandbox;
    std::vector<QuestOffer> m_Offers;
    std::vector<Follower> m_Followers;
};

}  // namespace ebrin::sandbox
