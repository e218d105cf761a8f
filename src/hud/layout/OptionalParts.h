#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Switches a part that a layout may leave out.
inline void ShowIfPresent(const Ref<SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace ebrin
