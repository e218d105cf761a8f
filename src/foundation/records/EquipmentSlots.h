#pragma once

#include <map>
#include <vector>

#include "foundation/records/Item.h"

namespace ebrin::Utils {

extern const std::map<eEquipmentIndex, std::vector<EquipmentPosition>> m_EquipmentIndexToSlotPosition;

/// The slots that can take the item, in the order they are filled. Empty for what cannot be worn.
std::vector<EquipmentPosition> GetEquipmentSlotPositionFromItem(const Item& item);

bool IsArmorStuff(eEquipmentIndex index);

}  // namespace ebrin::Utils
