/*
 * Declares which state is synchronised to the owning client and turns its changes into notices.
 * Currency and skill bar changes are passed on as plain signals, while a new party is compared
 * with the former one to find who left and who joined.
 */
#include "world/player/PlayerSyncToOwner.h"

#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"
#include "world/Lookups.h"
#include "world/WorldNotices.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(PlayerSyncToOwner);

void PlayerSyncToOwner::DeclareState(SyncLayout& layout) {
    layout.Lists(m_Currencies, m_SkillBarEntry, m_QuestsInProgress, m_Skins, m_RespawnList, m_Experiences, m_TitleList,
                 m_ListDungeonReward, m_ListDungeonRewardItem, m_ItemCatalogueList);
    layout.Values(m_InventorySize, m_Run, m_CrystalCount, m_DeathRefusalBonus, m_UnderDeathRefusalBonus, m_MobsKill,
                  m_DungeonRewardItemBonus, m_NextBonusTimer, m_TalentPoint,
                  Hooked{m_Party, &PlayerSyncToOwner::OnPartyChanged});
}

void PlayerSyncToOwner::OnStartClient() {
    m_Currencies.Changed.Connect(this, [](auto...) { WorldNotices::m_CurrenciesChanged.Emit(); });
    m_SkillBarEntry.Changed.Connect(this, [](auto...) { WorldNotices::m_SkillBarChanged.Emit(); });
}

void PlayerSyncToOwner::OnPartyChanged(const Party& party) {
    // The new party is stored before any notice goes out, so a listener that reads m_Party sees
    // the new state.
    const Party before = std::exchange(m_Party, party);
    // The first party arrives before this object counts as the local player.
    const std::uint32_t ownId = Object().GetComponent<Player>()->m_Id;

    for (const PartyMember& member : before.m_Members) {
        Player::RecolorName(member.m_ID);
        // The player's own id never raises a notice. If the party goes from {1, 2} to {1, 3} and
        // the own id is 1, then 2 has left and 3 has joined.
        if (member.m_ID != ownId && !party.IsInParty(member.m_ID)) WorldNotices::m_PartyMemberLeft.Emit(member.m_ID);
    }
    for (const PartyMember& member : party.m_Members) {
        Player::RecolorName(member.m_ID);
        // A new member whose player cannot be found here gets no joined notice.
        if (member.m_ID != ownId && !before.IsInParty(member.m_ID) && Utils::GetPlayerWithID(member.m_ID)) {
            WorldNotices::m_PartyMemberJoined.Emit(member);
        }
    }
}

}  // namespace ebrin
