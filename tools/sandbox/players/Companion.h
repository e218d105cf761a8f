#pragma once

#include "engine/core/Ref.h"
#include "sandbox/Sandbox.h"

namespace ebrin {
class Player;
}

namespace ebrin::sandbox {

class MapServer;
struct Visitor;

/// A second player without a client, for the first to talk to, trade with and group with. Topics play her part.
class Companion : public Topic {
public:
    static constexpr std::uint32_t kCharacterId = 900;
    static constexpr const char* kName = "Mirelle";

    explicit Companion(Sandbox& sandbox);

    /// She comes to stand beside the visitor, unless she is on that map already.
    Player& Summon(Visitor& visitor);
    /// None while she is away.
    Ref<Player> Get() const { return m_Player; }
    void Dismiss();

private:
    Player& Present() const;

    MapServer& m_Maps;
    Ref<Player> m_Player;
};

}  // namespace ebrin::sandbox
