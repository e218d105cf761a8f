/*
 * Four elites that differ in the spell they telegraph and in how early the warning stops.
 */
#pragma once

#include "world/bosses/Elite.h"

// The elites of which a client shows the telegraph and nothing more. Their fields are the server's.

namespace ebrin {

class DungeonRoom;

// Both bounds keep their defaults, so the warning is due while spell 217 has more than zero
// seconds left.
class IonosElite : public Elite<Component> {
public:
    COMPONENT(IonosElite, Component)
    IonosElite() : Elite({.m_SpellId = 217}) {}
};

class VolterElite : public Elite<Component> {
public:
    COMPONENT(VolterElite, Component)
    VolterElite() : Elite({.m_SpellId = 217}) {}
};

// The warning ends 0.3 seconds before the cast does: with 0.31 seconds left it is due, with 0.3 it
// is not.
class DandelionElite : public Elite<Component> {
public:
    COMPONENT(DandelionElite, Component, m_DandelionId, m_NbDandelionByPlayer)
    DandelionElite() : Elite({.m_SpellId = 218, .m_Above = 0.3}) {}

    std::uint32_t m_DandelionId = 5182;
    std::int32_t m_NbDandelionByPlayer = 2;
    std::vector<Ref<SceneObject>> m_ListDandelionSpawned;
    Ref<DungeonRoom> m_CurrentDungeonRoom;
    bool m_SpawnDandelion = false;
};

class ScrealacElite : public Elite<Component> {
public:
    COMPONENT(ScrealacElite, Component)
    ScrealacElite() : Elite({.m_SpellId = 219, .m_Above = 0.3}) {}

    Ref<DungeonRoom> m_CurrentDungeonRoom;
    bool m_AttackDone = false;
};

}  // namespace ebrin
