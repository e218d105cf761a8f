#pragma once

#include "engine/core/Math.h"
#include "sandbox/Sandbox.h"

namespace ebrin {
class Entity;
class Monster;
}  // namespace ebrin

namespace ebrin::sandbox {

class Casting;
class Combat;
class SpellEffects;

/// What a living creature does next.
class Instinct : public Topic {
public:
    static constexpr double kSecondsPerThought = 0.1;

    explicit Instinct(Sandbox& sandbox);

    /// It strolls about its start, fights its target, and runs home healed when it has been led too far.
    void Guide(Monster& monster);

    static void Walk(Entity& walker, Vec2 destination);
    /// Makes it Idle where it stands.
    static void Halt(Entity& walker);

private:
    /// Casts the first ready spell that reaches its target, or else closes in. False when it has no foe to fight.
    bool Fight(Entity& fighter);
    void LookOut(Monster& monster) const;
    static void Stroll(Monster& monster);
    static void Evade(Monster& monster);

    Combat& m_Combat;
    Casting& m_Casting;
    SpellEffects& m_Effects;
};

}  // namespace ebrin::sandbox
