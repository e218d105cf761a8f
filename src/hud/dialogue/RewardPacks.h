#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"

namespace ebrin {

class SceneObject;
class UIPackSlot;
struct ItemsLoot;

/// Fills `parent` with a view, without its button, for each of a quest's groups to choose from.
std::vector<Ref<UIPackSlot>> ShowRewardPacks(std::span<const ItemsLoot> groups, const Ref<UIPackSlot>& prefab,
                                             const Ref<SceneObject>& parent);

}  // namespace ebrin
