/*
 * Clears what a character carried over from its last map before it is spawned, and greets it once
 * its client reports that it is ready. The first step is an entering action and sends nothing; the
 * messages wait for CmdLocalPlayerIsInit.
 */
#include "sandbox/players/Arrivals.h"

#include "sandbox/map/MapServer.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

/// A character keeps its state from map to map, but for what refers to the one that it has left.
void ForgetLastMap(Visitor& visitor) {
    Player& player = visitor.As<Player>();
    player.m_MapID = static_cast<std::uint16_t>(visitor.MapId());
    player.target = player.m_InteractableEntity = nullptr;
    player._nextTarget = player.mp_ActiveMount = nullptr;
    player.m_IsTargetingAttackable = false;
    player.m_CurrentSkill = Entity::kNoSkill;
    // The dead stay dead across a change of map.
    if (player.m_State != EntityState::Dead) player.m_State = EntityState::Idle;
}

}  // namespace

REGISTER_TOPIC(Arrivals);

Arrivals::Arrivals(Sandbox& sandbox) {
    MapServer& maps = sandbox.Get<MapServer>();
    maps.OnEntering(ForgetLastMap);
    maps.On(&Player::CmdLocalPlayerIsInit, [this](Player& player) { Welcome(player); });
}

void Arrivals::Welcome(Player& player) {
    player.m_Caracteristics.UpdateToPlayer(player);
    player.TargetUpdateBagSize(player.InventorySize());

    // A map that is not in the table gets an empty Area here: it is not announced, and its icon
    // list is sent empty.
    const Area& area = m_Areas[player.m_MapID];
    // The insertion succeeds only the first time that this character meets this map, so a second
    // visit to map 3 is no discovery.
    const bool isDiscovery = m_Discoveries.emplace(player.m_Id, player.m_MapID).second;
    if (!area.m_Name.empty()) {
        player.TargetEnterInArea(player.m_MapID, area.m_Name, area.m_Difficulty, /*openPvp=*/false, isDiscovery);
    }
    player.TargetSendMapIcons(area.m_Icons);
    if (!player.HasGuild()) player.TargetSendGuildUpdate({}, "", ToUnderlying(eGuildRanks::Member));
}

}  // namespace ebrin::sandbox
