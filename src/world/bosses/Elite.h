#pragma once

#include "world/bosses/Telegraph.h"
#include "world/creatures/Monster.h"

namespace ebrin {

/// The script beside an elite monster, which shows its telegraph. `Base` is a plain or a networked component.
template <class Base>
class Elite : public Base {
public:
    Ref<Monster> GetMonster() const { return m_Monster; }
    bool HasCombatStarted() const { return false; }

    void OnStart() override { m_Monster = this->Object().template GetComponent<Monster>(); }
    /// Late, because the older flashes go on earlier in the frame and would wipe the new one out before it is drawn.
    void OnLateUpdate() override { m_Telegraph.Flash(m_Monster); }

protected:
    explicit Elite(Telegraph telegraph) : m_Telegraph(telegraph) {}

    const Telegraph m_Telegraph;
    Ref<Monster> m_Monster;
};

}  // namespace ebrin
