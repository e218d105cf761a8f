/*
 * Shows the ring while the telegraph is due, then has the server fire one bullet from each of the
 * ring's children in the last 0.4 seconds of the cast.
 */
#include "world/bosses/PsyManjiElite.h"

#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "world/bosses/Reach.h"
#include "world/effects/Projectile.h"

namespace ebrin {

REGISTER_COMPONENT(PsyManjiElite);

void PsyManjiElite::OnUpdate() {
    const bool isWarning = m_Telegraph.IsDue(m_Monster);
    m_ProjectileAnim->SetActive(isWarning);
    // Re-arming while the warning shows gives the next cast its own single volley.
    if (isWarning) bulletSpawned = false;

    const std::optional<double> left = m_Telegraph.CastTimeLeft(m_Monster);
    if (!left || *left >= m_Telegraph.m_Above || bulletSpawned || !m_Monster->IsServer()) return;
    bulletSpawned = true;
    LaunchBullet();
}

void PsyManjiElite::LaunchBullet() {
    constexpr std::uint16_t kBulletSpeed = 12;
    for (const auto& marker : m_ProjectileAnim->Children()) {
        const Ref<Projectile> bullet = Instantiate(m_Projectile, Pose{marker->Position(), {}});
        bullet->m_Speed = kBulletSpeed;
        bullet->_caster = m_Monster;
        // The direction runs from marker to boss, so a marker at (1, 0) from a boss at the origin
        // sends its bullet towards (-1, 0).
        bullet->_positionTarget = ReachOf(*m_Monster, m_Monster->Position() - marker->Position2D());
        Log::Info("Spawn Projectile");
        Network::Spawn(bullet->Object());
    }
}

}  // namespace ebrin
