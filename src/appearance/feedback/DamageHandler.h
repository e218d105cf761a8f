#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "foundation/records/Combat.h"

namespace ebrin {

class Entity;

/// Shows what befalls an entity: a number for hits and heals, a stack of rising texts for combos.
namespace DamageHandler {

void AddDamagePopup(eDamageType type, int amount, Entity& entity);

/// Pushes the entity's earlier combo texts out of the way of a new one.
void CheckForDamageOffset(Entity& entity, Vec3 newPosition);

std::array<Color, 3> GetColorForDamageType(eDamageType type, bool onPlayer);

/// In the client's language. Empty for a plain hit or heal.
std::string GetDamageTypeString(eDamageType type);

}  // namespace DamageHandler

}  // namespace ebrin
