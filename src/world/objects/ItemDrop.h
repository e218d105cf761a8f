#pragma once

#include "engine/net/NetworkBehaviour.h"

namespace ebrin {

class Entity;

/// Makes its object leap from where it appears to where the server has dropped it.
class ItemDrop : public NetworkBehaviour {
public:
    COMPONENT(ItemDrop, NetworkBehaviour, m_Speed)

    /// Leaps a second.
    float m_Speed = 1;
    /// Synchronised.
    Vec2 m_EndPosition{};
    bool m_DropFinish = false;

    /// On the quadratic curve of the three points; `t` is clamped to 0..1.
    static Vec2 GetPoint(Vec2 p0, Vec2 p1, Vec2 p2, float t) { return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t); }

    void OnStart() override;
    void OnLateUpdate() override;

private:
    void DeclareState(SyncLayout& layout) override;
    bool HasLanded() const { return NearlyEqual(Object().Position2D(), m_EndPosition); }

    Vec2 m_StartPosition{};
    Vec2 m_ControlPoint{};
    float m_Count = 0;
    Ref<Entity> m_Entity;
};

}  // namespace ebrin
