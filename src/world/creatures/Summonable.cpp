/*
 * Resolves the summoner from the synchronised _owner at each call, and adds that reference to the
 * state which Entity already declares.
 */
#include "world/creatures/Summonable.h"

#include "appearance/EntityParts.h"
#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(Summonable);

Ref<Player> Summonable::owner() const {
    return _owner.Get<Player>();
}

void Summonable::DeclareState(SyncLayout& layout) {
    Entity::DeclareState(layout);
    layout.Values(_owner);
}

}  // namespace ebrin
