#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Animator;
class Collider2D;
class Entity;

/// One root of a row. It tells its animator how long it has left.
class ShrubRoot : public Component {
public:
    COMPONENT(ShrubRoot, Component, m_Animator, m_Collider, m_ApplyAuraUntilDestroy)

    Ref<Animator> m_Animator;
    OptionalRef<Collider2D> m_Collider;
    std::int32_t m_ApplyAuraUntilDestroy = 0;

    /// A network time.
    double m_EndTimer = 0;
    Ref<Entity> m_Owner;

    void OnUpdate() override;
};

}  // namespace ebrin
