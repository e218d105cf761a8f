/*
 * Describes how a dungeon's scene is wired. Teleporters and events point to a room, and the room
 * points to its dungeon, so either can reach the dungeon through the room. Those links are
 * optional and need a check at each step.
 */
#pragma once

#include "engine/net/NetworkBehaviour.h"

// The parts of a dungeon's scene. Only a server acts on them.

namespace ebrin {

class Collider2D;
class Dungeon;
class Player;

// MAX comes after the last kind and has the value 4: it is a bound, not an event.
enum class RoomEventType : std::uint8_t { None, Type1, Type2, Type3, MAX };

class DungeonRoom : public Component {
public:
    COMPONENT(DungeonRoom, Component, m_Collider, m_Dungeon, m_MonsterMultiplier)

    OptionalRef<Collider2D> m_Collider;
    OptionalRef<Dungeon> m_Dungeon;
    float m_MonsterMultiplier = 1;
};

class DungeonTeleporter : public Component {
public:
    COMPONENT(DungeonTeleporter, Component, m_TeleportPoint, m_Room, m_CheckpointRespawn, m_TeleportPointRandom)

    OptionalRef<SceneObject> m_TeleportPoint;
    OptionalRef<DungeonRoom> m_Room;
    OptionalRef<SceneObject> m_CheckpointRespawn;
    std::vector<Ref<SceneObject>> m_TeleportPointRandom;
};

class RoomEvent : public NetworkBehaviour {
public:
    COMPONENT(RoomEvent, NetworkBehaviour, m_DungeonRoom, m_EventType)

    OptionalRef<DungeonRoom> m_DungeonRoom;
    RoomEventType m_EventType = RoomEventType::None;
    // A plain list, so a player added twice appears twice.
    std::vector<Ref<Player>> m_PlayerInEvent;
    bool m_EventRunnning = false;
};

}  // namespace ebrin
