#include "hud/registry/BalancePrefabs.h"

namespace ebrin::UIUtils {

void BalancePrefabs(const Ref<SceneObject>& prefab, int amount, const Ref<SceneObject>& parent, int offset) {
    const int target = std::max(amount + offset, 0);

    // Children that are on their way out go to the end, so that the first `target` are the ones that stay.
    int living = parent->ChildCount();
    for (int i = living - 1; i >= 0; --i) {
        if (parent->Child(i)->IsDoomed()) parent->Child(i)->SetSiblingIndex(--living);
    }
    for (int i = living; i < target; ++i) Instantiate(prefab, parent)->SetSiblingIndex(i);
    for (int i = target; i < living; ++i) parent->Child(i)->Destroy();
}

}  // namespace ebrin::UIUtils
