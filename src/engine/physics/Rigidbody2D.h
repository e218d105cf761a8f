#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Makes the colliders on and under its object set triggers off. Only code moves it.
class Rigidbody2D : public Component {
public:
    COMPONENT(Rigidbody2D, Component, m_IsKinematic)

    bool m_IsKinematic = false;

    void MovePosition(Vec2 position) { Object().SetPosition(position); }
};

}  // namespace ebrin
