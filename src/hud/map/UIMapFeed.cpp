/*
 * Passes what the server and the party notices report on to the map, and hands it the player on
 * each update. FollowLocalPlayer does its work only while no player is held, and then sets the map
 * up anew for the one it finds.
 */
#include "hud/map/UIMapFeed.h"

#include "engine/scene/Register.h"
#include "hud/map/UIMap.h"
#include "net/map/NetworkManagerMMO.h"
#include "world/WorldNotices.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIMapFeed);

void UIMapFeed::OnCreate() {
    Listen(&PlayerCalls::TargetSendMapIcons, this, [this](const NullableArray<IconPosition>& icons) {
        // Icons can arrive before an update has found the player, so the map's id and centre are
        // set first.
        FollowLocalPlayer();
        if (!icons.IsNull()) m_Map->UpdateIconsOnMap(icons);
    });
    Listen(&PlayerCalls::TargetPartyPosSync, this,
           [this](std::uint32_t memberId, Vec2 position) { m_Map->MovePartyMember(memberId, position); });
    WorldNotices::m_PartyMemberJoined.Connect(this,
                                              [this](const PartyMember& member) { m_Map->AddPartyMember(member); });
    WorldNotices::m_PartyMemberLeft.Connect(this,
                                            [this](std::uint32_t memberId) { m_Map->RemovePartyMember(memberId); });
}

void UIMapFeed::OnUpdate() {
    FollowLocalPlayer();
    // m_Player can still be empty here and is passed on as it is.
    m_Map->UpdateCurrentPlayerPosition(m_Player);
}

void UIMapFeed::FollowLocalPlayer() {
    if (m_Player) return;
    m_Player = Utils::ClientLocalPlayer();
    if (!m_Player) return;

    const auto& network = NetworkManagerMMO::m_singleton;
    m_Map->SetMapID(static_cast<std::uint16_t>(network ? network->m_MapID : 0));
    m_Map->Recenter();
    // Nobody announces those who left while there was no player to hear it.
    for (const UIMapPlayerStruct& listed : std::vector(m_Map->m_PartyMembers)) {
        const std::uint32_t id = listed.m_MemberInfo.m_ID;
        // The loop walks a copy of the list, so a removal here cannot upset it.
        if (!m_Player->GetParty().IsInParty(id)) m_Map->RemovePartyMember(id);
    }
}

}  // namespace ebrin
