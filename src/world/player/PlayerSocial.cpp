/*
 * Answers queue invitations and keeps the friend and guild lists that all players on this client
 * share. A guild update replaces the whole guild list and then refreshes the names of new and
 * former members through the map of online players.
 */
#include "engine/core/ProcessState.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "world/WorldNotices.h"
#include "world/player/Player.h"

namespace ebrin {

REMOTE_BODY(Player, TargetSendGuildUpdate);

std::map<std::uint32_t, FriendStruct> Player::m_FriendList;
std::map<std::uint32_t, GuildMember> Player::m_GuildList;
ON_PROCESS_RESET(Player::m_FriendList.clear(); Player::m_GuildList.clear());

void Player::AnswerLFGInvite(int mapId, bool accept) {
    WorldNotices::m_QueueInviteAnswered.Emit();
    LobbyConnector::Send(ClientAnswerLFGInvite{.m_Accept = accept, .m_CharacterID = m_Id, .m_MapID = mapId});
}

void Player::RecolorName(std::uint32_t characterId) {
    // Members who are not online here, or whose entry is null, are skipped.
    const auto found = m_OnlinePlayers.find(characterId);
    if (found != m_OnlinePlayers.end() && found->second) found->second->UpdateNameOverlayColorAndBarCanvas();
}

void Player::OnTargetSendGuildUpdate(const NullableArray<GuildMember>& members, const NullableString&, std::uint8_t) {
    if (!Utils::ClientLocalPlayer()) return;

    // The old list is moved out before the new one is filled, so that those who left can still be
    // found below.
    const auto formerMembers = std::exchange(m_GuildList, {});
    for (const GuildMember& member : members) {
        // If an id occurs twice, emplace keeps the first entry.
        m_GuildList.emplace(static_cast<std::uint32_t>(member.m_CharacterId), member);
    }
    for (const auto& [id, member] : m_GuildList) RecolorName(id);
    for (const auto& [id, member] : formerMembers) {
        if (!m_GuildList.contains(id)) RecolorName(id);
    }
}

}  // namespace ebrin
