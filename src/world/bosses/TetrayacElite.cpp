/*
 * Holds the routine, started by the broadcast, that shows the trauma object, waits 1.5 seconds and
 * hides it again.
 */
#include "world/bosses/TetrayacElite.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(TetrayacElite);

REMOTE_BODY(TetrayacElite, RpcTargetTraumaAnim);

Routine TetrayacElite::TriggerDailyQuests() {
    constexpr float kTraumaSeconds = 1.5f;
    m_TraumaAnim->SetActive(true);
    co_await Seconds{kTraumaSeconds};
    m_TraumaAnim->SetActive(false);
}

}  // namespace ebrin
