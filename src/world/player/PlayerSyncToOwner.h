#pragma once

#include "foundation/records/Bars.h"
#include "foundation/records/Dungeon.h"
#include "foundation/records/Party.h"
#include "foundation/records/Progress.h"
#include "foundation/records/Quest.h"
#include "net/components/NetworkBehaviourNonAlloc.h"
#include "net/contract/SyncLists.h"

namespace ebrin {

class Player;

/// The state of a character that only its own client is sent. On every other client it stays empty.
class PlayerSyncToOwner : public NetworkBehaviourNonAlloc {
public:
    COMPONENT(PlayerSyncToOwner, NetworkBehaviourNonAlloc, m_Player)

    PlayerSyncToOwner() { m_SyncMode = SyncMode::Owner; }

    OptionalRef<Player> m_Player;

    /// By eCurrency.
    SyncListUInt m_Currencies;
    SyncListBarEntry m_SkillBarEntry;
    SyncListQuest m_QuestsInProgress;
    SyncListUInt m_Skins;
    /// The respawn points that it has discovered.
    SyncListUInt m_RespawnList;
    SyncListExperience m_Experiences;
    SyncListTitle m_TitleList;
    SyncListDungeonReward m_ListDungeonReward;
    SyncListDungeonRewardItem m_ListDungeonRewardItem;
    SyncListItemCatalogue m_ItemCatalogueList;

    std::uint16_t m_InventorySize = 0;
    /// Stamina, in percent.
    std::uint8_t m_Run = 0;
    std::uint16_t m_CrystalCount = 0;
    std::uint32_t m_DeathRefusalBonus = 0;
    bool m_UnderDeathRefusalBonus = false;
    std::uint16_t m_MobsKill = 0;
    std::uint32_t m_DungeonRewardItemBonus = 0;
    /// A network time.
    double m_NextBonusTimer = 0;
    std::uint8_t m_TalentPoint = 0;
    Party m_Party;

private:
    void DeclareState(SyncLayout& layout) override;
    void OnStartClient() override;
    void OnPartyChanged(const Party& party);
};

}  // namespace ebrin
