/*
 * Turns ids into the objects and components that this client has spawned. Net ids go through
 * Network::FindSpawned and character ids through Player::m_OnlinePlayers, so one kind cannot stand
 * in for the other.
 */
#include "world/Lookups.h"

#include "engine/net/Network.h"
#include "foundation/runtime/Numbers.h"
#include "world/creatures/Monster.h"
#include "world/objects/InteractableObject.h"
#include "world/player/Player.h"

namespace ebrin::Utils {
namespace {

// Tests the identity first, so an unknown net id gives none before its object is touched.
template <class T>
Ref<T> ComponentBeside(const Ref<NetworkIdentity>& identity) {
    return identity ? identity->Object().GetComponent<T>() : nullptr;
}

}  // namespace

Ref<Player> ClientLocalPlayer() {
    return ComponentBeside<Player>(Network::LocalPlayer());
}

Ref<SceneObject> GetGameObjectWithNetID(std::uint32_t netId) {
    const Ref<NetworkIdentity> identity = Network::FindSpawned(netId);
    return identity ? &identity->Object() : nullptr;
}

Ref<Entity> GetEntityWithNetID(std::uint32_t netId) {
    return ComponentBeside<Entity>(Network::FindSpawned(netId));
}

Ref<Monster> GetMonsterWithNetID(std::uint32_t netId) {
    return ComponentBeside<Monster>(Network::FindSpawned(netId));
}

Ref<InteractableObject> GetInteractableObjectWithNetID(std::uint32_t netId) {
    return ComponentBeside<InteractableObject>(Network::FindSpawned(netId));
}

Ref<Player> GetPlayerWithNetID(std::uint32_t netId) {
    return ComponentBeside<Player>(Network::FindSpawned(netId));
}

Ref<Player> GetPlayerWithID(std::uint32_t characterId) {
    // Uses find because operator[] would add an entry for an unknown id.
    const auto found = Player::m_OnlinePlayers.find(characterId);
    return found == Player::m_OnlinePlayers.end() ? nullptr : found->second;
}

Ref<Player> GetRandomPlayerInList(std::span<const Ref<Player>> players) {
    // The empty test comes first, as the upper bound would be -1; for 3 players the bounds are 0
    // and 2.
    return players.empty() ? nullptr : players[irand(0, static_cast<int>(players.size()) - 1)];
}

}  // namespace ebrin::Utils
