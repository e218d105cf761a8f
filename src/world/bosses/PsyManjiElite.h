#pragma once

#include "world/bosses/Elite.h"

namespace ebrin {

class Projectile;

/// Gathers a ring of bullets around itself during its telegraph, and then fires each through its own body.
class PsyManjiElite : public Elite<Component> {
public:
    COMPONENT(PsyManjiElite, Component, m_ProjectileAnim, m_Projectile)
    PsyManjiElite() : Elite({.m_SpellId = 220, .m_Above = 0.4}) {}

    /// The ring. A bullet starts at each of its children.
    Ref<SceneObject> m_ProjectileAnim;
    Ref<Projectile> m_Projectile;

    /// On a server.
    void LaunchBullet();
    void OnUpdate() override;

private:
    bool bulletSpawned = false;
};

}  // namespace ebrin
