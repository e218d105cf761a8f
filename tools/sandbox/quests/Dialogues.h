#pragma once

#include "foundation/records/Gossip.h"
#include "sandbox/Sandbox.h"
#include "sandbox/creatures/Species.h"

namespace ebrin {
class Entity;
class Player;
}  // namespace ebrin

namespace ebrin::sandbox {

/// A text of the sandbox's own, which is the same in every language.
GossipTextStructList Untranslated(const std::string& text);

/// A conversation, while the topics add to it.
struct Dialogue {
    Player& m_Player;
    Entity& m_Speaker;
    /// Nothing is sent when a topic has emptied it, to open a window of its own instead.
    std::vector<GeneralGossipBuild> m_Pages{1};

    /// Replaces the greeting.
    void Say(const std::string& text);
    /// An option on the first page.
    void Add(NPCMenuButtons kind, const std::string& label, std::int32_t value = 0);
    /// An option that leads to a page of its own, with `answer` and a way back. The page's values are coins, a map,
    /// experience or x, and y.
    GeneralGossipBuild& Offer(const std::string& label, const std::string& text, NPCMenuButtons kind,
                              const std::string& answer, std::vector<std::int32_t> pageValues = {},
                              std::int32_t value = 0);
};

/// Answers a player who speaks to somebody with what the topics have to offer.
class Dialogues : public Topic {
public:
    using Contribution = std::function<void(Dialogue&)>;

    explicit Dialogues(Sandbox& sandbox);

    void OnTalk(Species speaker, Contribution contribution);
    /// With any character or object.
    void OnAnyTalk(Contribution contribution) { m_Contributions.push_back(std::move(contribution)); }

    /// A speaker other than the player's target becomes its secondary target, which keeps the window open.
    void Open(Player& player, Entity& speaker);

private:
    std::vector<Contribution> m_Contributions;
};

}  // namespace ebrin::sandbox
