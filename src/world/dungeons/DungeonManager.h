#pragma once

#include <map>

#include "engine/core/WallClock.h"
#include "engine/scene/Component.h"
#include "foundation/records/Combat.h"

namespace ebrin {

class AbstractDungeon;
class Player;

/// One run through a dungeon, as its server keeps it.
class DungeonManager : public Component {
public:
    COMPONENT(DungeonManager, Component, m_EntryPoint, m_RespawnMapID, m_RespawnPoint, m_Difficulty, m_Dungeon,
              m_StopTimerSec, m_TotalTime, m_WarnKick, m_TeleportOut)

    Vec2 m_EntryPoint{};
    std::uint16_t m_RespawnMapID = 0;
    Vec2 m_RespawnPoint{};
    eEliteLevel m_Difficulty = eEliteLevel::None;
    OptionalRef<AbstractDungeon> m_Dungeon;
    float m_StopTimerSec = 10;
    double m_TotalTime = 0;
    bool m_WarnKick = false;
    bool m_TeleportOut = false;

    WallClock::TimePoint m_TimeToCheckPlayers = WallClock::LocalNow();
    std::map<Ref<Player>, WallClock::TimePoint, ByInstanceId> m_KickingPlayerList;
    bool m_ShutDownTimerInProgress = false;
    bool m_ForceEnd = false;
    bool m_Wipe = false;
};

namespace Utils {

/// That of the open scenes, if they have one.
Ref<DungeonManager> GetDungeonManager();

}  // namespace Utils
}  // namespace ebrin
