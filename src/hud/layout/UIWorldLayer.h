#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ebrin {

/// A layer of the world's windows. What the player opened in it closes when the player is sent back to the login
/// window, so that the next login starts as the layout has it: the windows closed and the invitations gone.
class UIWorldLayer : public Component {
public:
    COMPONENT(UIWorldLayer, Component)

    void OnCreate() override;

private:
    void NoteClosed(SceneObject& object);
    void CloseAll();

    /// The outermost objects of the layer that the layout has hidden.
    std::vector<Ref<SceneObject>> m_Closed;
};

}  // namespace ebrin
