#pragma once

#include "engine/net/NetworkBehaviour.h"

namespace ebrin {

class Animator;
class Entity;
class ItemDrop;

/// A moment after its drop has landed, pulls it away to whoever gets it, shrinking as it goes.
class MagneticObject : public NetworkBehaviour {
public:
    COMPONENT(MagneticObject, NetworkBehaviour, m_ItemDrop, m_Object, m_Speed, m_Animtor)

    /// Without either of these nothing is pulled.
    OptionalRef<ItemDrop> m_ItemDrop;
    OptionalRef<Entity> m_Object;
    /// At 3 the pull takes a second.
    float m_Speed = 0;
    OptionalRef<Animator> m_Animtor;
    /// Synchronised.
    Vec2 m_PositionEnd{};

    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void DeclareState(SyncLayout& layout) override;
    void OnStartClient() override;
    Routine LaunchTimer();

    float m_Count = 0;
    bool m_LaunchTimer = false;
    bool m_TimerDone = false;
    /// Known only to a client.
    float m_DistanceTotal = -1;
};

}  // namespace ebrin
