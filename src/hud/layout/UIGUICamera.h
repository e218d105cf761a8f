#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace ebrin {

/// The root of the play screen, which it keeps clear of a phone's notches.
class UIGUICamera : public Component {
public:
    COMPONENT(UIGUICamera, Component)

    void RefreshSafeZone();

    void OnUpdate() override;

    static inline ScreenOrientation m_LastRotation{};
};

}  // namespace ebrin
