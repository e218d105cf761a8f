#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Ref.h"

namespace ebrin {

class Entity;
class InteractableObject;
class Monster;
class Player;
class SceneObject;

// Each gives none for what is not spawned here, or is of another kind.
namespace Utils {

/// None until the map server has given this client its player, and again once that object is gone.
Ref<Player> ClientLocalPlayer();

Ref<SceneObject> GetGameObjectWithNetID(std::uint32_t netId);
Ref<Entity> GetEntityWithNetID(std::uint32_t netId);
Ref<Monster> GetMonsterWithNetID(std::uint32_t netId);
Ref<InteractableObject> GetInteractableObjectWithNetID(std::uint32_t netId);
Ref<Player> GetPlayerWithNetID(std::uint32_t netId);
Ref<Player> GetPlayerWithID(std::uint32_t characterId);

Ref<Player> GetRandomPlayerInList(std::span<const Ref<Player>> players);

}  // namespace Utils
}  // namespace ebrin
