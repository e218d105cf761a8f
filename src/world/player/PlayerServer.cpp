/*
 * Carries out what clients request by command and answers the timing questions about casts and
 * respawns. Inventory commands check state and indices before acting, while friend requests are
 * only forwarded to the lobby. It also sends party positions, spaces out accepted connections and
 * computes experience rewards, where the party share builds on the level balance.
 */
#include <algorithm>

#include "engine/core/ProcessState.h"
#include "foundation/runtime/Objects.h"
#include "foundation/runtime/Role.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/packets/MapServerToLobby.h"
#include "world/dungeons/DungeonManager.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr float kPartyPositionPeriod = 1;
// In seconds: how long a slot stays closed after it has accepted a connection.
constexpr float kAcceptancePause = 0.1f;
// Together with kRewardPerLevel this keeps the reward factor between 0 and 2, as 10 * 0.1 is 1.
// Raising either alone would make rewards negative for victims far below the attacker.
constexpr int kMaxLevelGap = 10;
constexpr float kRewardPerLevel = 0.1f;

}  // namespace

REMOTE_BODY(Player, CmdRespawn);
REMOTE_BODY(Player, CmdSprint);
REMOTE_BODY(Player, CmdUnSprint);
REMOTE_BODY(Player, CmdCancelAction);
REMOTE_BODY(Player, CmdMapIsOpen);
REMOTE_BODY(Player, CmdSwapInventoryInventory);
REMOTE_BODY(Player, CmdUseInventoryItem);
REMOTE_BODY(Player, CmdAddFriend);
REMOTE_BODY(Player, CmdDeleteFriend);

float Player::m_PartyPositionTimer = 0;
ON_PROCESS_RESET(Player::m_PartyPositionTimer = 0);

void Caracteristics::UpdateToPlayer(const Player& player) const {
    player.TargetCaracteristicsSync(*this);
}

// m_RespawnTimeEnd is a point on the Network::Time() clock, not a duration.
bool Player::EventRespawnTimeElapsed() const {
    return m_State == EntityState::Dead && m_RespawnTimeEnd <= static_cast<float>(Network::Time());
}

bool Player::EventSkillCanApply() const {
    const Skill* skill = CurrentSkill();
    // m_ApplyDone keeps the effect from being applied again while the remaining time stays at 0.
    return skill && !skill->m_ApplyDone && skill->ApplyRemaining() == 0;
}

bool Player::EventSkillFinished() const {
    const Skill* skill = CurrentSkill();
    return skill && skill->CastTimeRemaining() == 0;
}

// Exchanges two list entries, not two slots: each item takes its own m_Slot along. Both arguments
// are list indices sent by the client, so they are checked before use.
void Player::OnCmdSwapInventoryInventory(std::int32_t from, std::int32_t to) {
    if (m_State > EntityState::Casting || !m_Inventory.IsIndex(from) || !m_Inventory.IsIndex(to)) return;
    // A copy is needed because the first Set overwrites this entry.
    const Item moved = m_Inventory[from];
    m_Inventory.Set(from, m_Inventory[to]);
    m_Inventory.Set(to, moved);
}

void Player::OnCmdUseInventoryItem(std::int32_t index) {
    if (m_State > EntityState::Casting || !m_Inventory.IsIndex(index)) return;
    // Handlers are selected by this name prefix, so the names of the methods matter. Below the
    // item's minimum level nothing happens.
    if (m_Level >= m_Inventory[index].m_LevelMin) Utils::InvokeMany<Player>(*this, "OnUseInventoryItem_", index);
}

void Player::OnCmdAddFriend(const NullableString& name) {
    LobbyConnector::Send(PlayerAddFriend{.m_CharacterID = m_Id, .m_TargetCharacterName = name});
}

void Player::OnCmdDeleteFriend(std::uint32_t friendId) {
    LobbyConnector::Send(PlayerRemoveFriend{.m_CharacterID = m_Id, .m_TargetId = friendId});
}

void Player::UpdateUIFromServer() {
    if (!InParty()) return;
    if (m_PartyPositionTimer <= 0) {
        for (const PartyMember& member : GetParty().m_Members) {
            const Ref<Player> other = Utils::GetPlayerWithID(member.m_ID);
            // Members without a Player found here are skipped, and so is the player's own entry.
            if (other && member.m_ID != m_Id) TargetPartyPosSync(member.m_ID, other->Position());
        }
        m_PartyPositionTimer = kPartyPositionPeriod;
    }
    m_PartyPositionTimer -= Time::Delta();
}

void Player::Start_OnDungeon() {
    if (Utils::IsDungeonServer()) Utils::GetDungeonManager();
}

// True in the table means the slot is free. Taking one closes it for kAcceptancePause, so the
// table's size limits how many connections are accepted within 0.1 seconds. With all slots closed
// the answer is false and nothing changes.
bool Player::CanAcceptConnection() {
    const auto slot = std::find(m_CanAcceptConnection.begin(), m_CanAcceptConnection.end(), true);
    if (slot == m_CanAcceptConnection.end()) return false;
    TimerAcceptConnection(slot - m_CanAcceptConnection.begin());
    return true;
}

void Player::TimerAcceptConnection(std::size_t slot) {
    m_CanAcceptConnection[slot] = false;
    CallAfter(kAcceptancePause, [this, slot] { m_CanAcceptConnection[slot] = true; });
}

// Scales the reward by 10 percent per level of difference. Level 20 against a victim of level 15
// has a gap of -5, so 200 becomes 100. From 10 levels above the attacker the reward is doubled,
// from 10 below it is 0.
std::int64_t Player::BalanceExpReward(std::int64_t reward, int attackerLevel, int victimLevel) {
    const int gap = std::clamp(victimLevel - attackerLevel, -kMaxLevelGap, kMaxLevelGap);
    return RoundToInt<std::int64_t>((1 + static_cast<float>(gap) * kRewardPerLevel) * static_cast<float>(reward));
}

// Splits first, then balances by level, then adds the party bonus. With 1000 for 3 members, equal
// levels and a bonus of 0.1, the share is 334, the bonus 2 * 0.1 * 334 rounds to 67, and the
// result is 401. memberCount must be at least 1; a single member gets no bonus.
std::int64_t Player::CalculatePartyExperienceShare(std::int64_t total, int memberCount, float bonusPerMember,
                                                   int memberLevel, int killedLevel) {
    // Rounding up leaves each member at least 1 before balancing when the total is positive: 2
    // among 5 gives 1.
    const float share = std::ceil(static_cast<float>(total) / static_cast<float>(memberCount));
    const std::int64_t balanced = BalanceExpReward(TruncateToInt<std::int64_t>(share), memberLevel, killedLevel);
    const float bonus = static_cast<float>(memberCount - 1) * bonusPerMember * static_cast<float>(balanced);
    return balanced + RoundToInt<std::int64_t>(bonus);
}

}  // namespace ebrin
