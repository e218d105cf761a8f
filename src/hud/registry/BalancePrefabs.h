#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"

namespace ebrin::UIUtils {

/// Makes `parent` hold `amount + offset` children, new ones being copies of `prefab`. Those too many are destroyed at
/// the end of the frame, and are not counted by a later call in the same one.
void BalancePrefabs(const Ref<SceneObject>& prefab, int amount, const Ref<SceneObject>& parent, int offset = 0);

/// The same for a template with a row component. Gives that of each row, after the first `offset` children.
template <std::derived_from<Component> Row>
std::vector<Ref<Row>> BalancePrefabs(const Ref<Row>& prefab, int amount, const Ref<SceneObject>& parent,
                                     int offset = 0) {
    BalancePrefabs(Ref(&prefab->Object()), amount, parent, offset);
    std::vector<Ref<Row>> rows;
    rows.reserve(std::max(amount, 0));
    for (int i = 0; i < amount; ++i) rows.push_back(parent->Child(offset + i)->template GetComponent<Row>());
    return rows;
}

}  // namespace ebrin::UIUtils
