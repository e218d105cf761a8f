#pragma once

#include "net/components/NetworkBehaviourNonAlloc.h"
#include "net/contract/SyncLists.h"

namespace ebrin {

class Entity;

/// Sits beside an entity that can be looted, and shows its sparkle to those who may loot it.
class EntityLoot : public NetworkBehaviourNonAlloc {
public:
    COMPONENT(EntityLoot, NetworkBehaviourNonAlloc, m_Entity, m_Rewards, m_OnlyOnPlayerAtTime, m_DiedWhenEmpty,
              m_PublicLoot)

    bool IsPlayerLooter(std::uint32_t netId) const { return m_Looters.Contains(netId); }
    bool IsLocalPlayerLooter() const;

    OptionalRef<Entity> m_Entity;
    /// Network ids of players.
    SyncListUInt m_Looters;

    // The server's rules for this loot
    std::vector<std::uint32_t> m_Rewards;
    bool m_OnlyOnPlayerAtTime = false;
    bool m_DiedWhenEmpty = false;
    bool m_PublicLoot = false;

private:
    void DeclareState(SyncLayout& layout) override;
    void OnStartClient() override;
    void OnLootersChanged(SyncListOperation operation, int index, std::uint32_t netId);
    void ShowGlitter(bool show) const;
};

}  // namespace ebrin
