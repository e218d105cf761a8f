/*
 * Issues map tickets under new tokens and redeems them.
 */
#include "sandbox/lobby/Tickets.h"

namespace ebrin::sandbox {

ServerDefinition Tickets::Issue(Ticket ticket) {
    ServerDefinition server{kLoopback, m_PortOfMap(ticket.m_MapId), ticket.m_MapId, NewSecret()};
    m_Issued[server.m_Token] = std::move(ticket);
    return server;
}

std::optional<Ticket> Tickets::Redeem(const std::string& token) {
    // Taking the entry out of the map is what spends the token.
    const auto issued = m_Issued.extract(token);
    return issued ? std::optional(issued.mapped()) : std::nullopt;
}

}  // namespace ebrin::sandbox
