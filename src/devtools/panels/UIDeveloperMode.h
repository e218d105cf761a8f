#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace ebrin {

/// Reveals the developer objects from the fifth tap on. It never hides them again.
class UIDeveloperMode : public Component {
public:
    COMPONENT(UIDeveloperMode, Component, m_Gobs)
    HANDLERS(Tap)

    void Tap();

private:
    std::vector<Ref<SceneObject>> m_Gobs;
    std::int32_t m_CountTap = 0;
};

}  // namespace ebrin
