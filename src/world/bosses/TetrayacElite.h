#pragma once

#include "engine/net/sync/RemoteMethod.h"
#include "world/bosses/Elite.h"

namespace ebrin {

/// It charges, and sees stars when the server says that it has hit a wall.
class TetrayacElite : public Elite<NetworkBehaviour> {
public:
    COMPONENT(TetrayacElite, NetworkBehaviour, m_TraumaAnim)
    TetrayacElite() : Elite({.m_SpellId = 221, .m_Above = 0.4}) {}

    Ref<SceneObject> m_TraumaAnim;

    // The server's
    bool charged = false;
    Vec2 m_PositionEnd{};

    BROADCAST_CALL(RpcTargetTraumaAnim);
    void OnRpcTargetTraumaAnim() { StartRoutine(TriggerDailyQuests()); }

private:
    /// Shows the stars for a moment. A later call shows them again, and the first to end hides them.
    Routine TriggerDailyQuests();
};

}  // namespace ebrin
