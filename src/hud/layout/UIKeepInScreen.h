#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Pushes its rectangle back whenever it leaves the screen.
class UIKeepInScreen : public Component {
public:
    COMPONENT(UIKeepInScreen, Component)

    void OnUpdate() override;
};

}  // namespace ebrin
