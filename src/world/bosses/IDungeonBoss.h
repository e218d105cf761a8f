#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"

namespace ebrin {

class Monster;

/// How a dungeon's script on a server speaks to one of its bosses.
class IDungeonBoss {
public:
    using Callback = std::function<void()>;
    using PhaseCallback = std::function<void(std::int32_t)>;

    virtual void SwitchPhase(std::int32_t phase) = 0;
    virtual void SetDeathCallback(Callback callback) = 0;
    virtual void SetStartCallback(Callback callback) = 0;
    virtual void SetSwitchPhaseCallback(PhaseCallback callback) = 0;
    virtual bool HasCombatStarted() const = 0;
    virtual Ref<Monster> GetMonster() const = 0;

protected:
    ~IDungeonBoss() = default;
};

}  // namespace ebrin
