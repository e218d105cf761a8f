#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// A popup that, while it is open, stands in front of the background that blocks everything else.
class PurchasePopup : public Component {
public:
    COMPONENT(PurchasePopup, Component, m_Panel, m_LockingBackground)
    HANDLERS(Hide)

    void Show();
    void Hide();

    void OnCreate() override { m_Parent = Object().Parent(); }

private:
    Ref<SceneObject> m_Panel;
    Ref<SceneObject> m_LockingBackground;
    Ref<SceneObject> m_Parent;
};

}  // namespace ebrin
