#pragma once

#include "engine/net/NetRef.h"
#include "world/entity/Entity.h"

namespace ebrin {

/// A creature that a player has summoned.
class Summonable : public Entity {
public:
    COMPONENT(Summonable, Entity)

    /// None while that player is not spawned here.
    Ref<Player> owner() const;

    NetRef _owner;

protected:
    void DeclareState(SyncLayout& layout) override;
};

}  // namespace ebrin
