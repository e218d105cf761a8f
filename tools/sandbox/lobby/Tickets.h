#pragma once

#include "foundation/records/Account.h"
#include "sandbox/lobby/Accounts.h"

namespace ebrin::sandbox {

struct Ticket {
    Account* m_Account = nullptr;
    std::shared_ptr<Character> m_Character;
    std::int32_t m_MapId = 0;
};

/// How a character gets onto a map server, from the lobby or from another map.
class Tickets : public Topic {
public:
    explicit Tickets(Sandbox&) {}

    /// Where to go, with a token that is good for one entry.
    ServerDefinition Issue(Ticket ticket);

    /// Nothing for a token that was never issued, or has been used.
    std::optional<Ticket> Redeem(const std::string& token);

    /// The port on which a map is served. The map server sets it.
    std::function<std::uint16_t(std::int32_t mapId)> m_PortOfMap = [](std::int32_t) { return std::uint16_t{0}; };

private:
    std::map<std::string, Ticket> m_Issued;
};

}  // namespace ebrin::sandbox
