#pragma once

#include <span>

#include "engine/core/Ref.h"
#include "foundation/records/Look.h"

namespace ebrin {

class Player;

/// Throw-away players that are never networked, for the character viewers to show.
namespace Previews {

/// Rebuilds the body for a race. MAX leaves it the race of its record.
void SetRace(Player& preview, eRace race);

// By the id of a body part template. They leave the record as it is.
void SetFace(Player& preview, int visualId);
void SetHair(Player& preview, int visualId);

void SetVisualEquipmentForPlayer(std::span<const ItemVisualInformation> looks, Player& preview);

/// Destroys the preview that is held, and holds the other, which may be none.
void Replace(Ref<Player>& held, const Ref<Player>& preview);

}  // namespace Previews

}  // namespace ebrin
