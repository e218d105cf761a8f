/*
 * Holds markers that carry settings, or nothing but their own type, and no behaviour. Each class
 * passes its own name, its base and its stored fields to COMPONENT, and ServerMarkers.cpp
 * registers it. The ones with an empty field list say all they have to say by being on an object.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/records/Combat.h"
#include "foundation/scenes/OnUseGossipTelportation.h"

// What scenes and templates hold for their servers. The client only has to load them.

namespace ebrin {

class Entity;

struct ScriptableZone {
    // No fields: a zone held by an EnvironmentArea has nothing to store.
    FIELDS(ScriptableZone)
};

class EnvironmentArea : public Component {
public:
    COMPONENT(EnvironmentArea, Component, m_ZoneId, m_Zone)

    std::uint16_t m_ZoneId = 0;
    ScriptableZone m_Zone;
};

class AggroArea : public Component {
public:
    COMPONENT(AggroArea, Component, m_Owner)

    OptionalRef<Entity> m_Owner;
};

/// On the place of a monster.
class MonsterLevelEditor : public Component {
public:
    // The fields are listed by name, so a new one must be added to this list as well as declared
    // below.
    COMPONENT(MonsterLevelEditor, Component, m_UnSet, m_Difficulty, m_LevelMin, m_LevelMax, m_NotRespawn)

    bool m_UnSet = false;
    eEliteLevel m_Difficulty = eEliteLevel::None;
    std::uint8_t m_LevelMin = 0;
    std::uint8_t m_LevelMax = 0;
    bool m_NotRespawn = false;
};

/// A monster's answer to being hit.
class OnDamageTaken : public Component {
public:
    COMPONENT(OnDamageTaken, Component)
};

// Derives from OnDamageTaken, as KidnapperMonster does, so a lookup for the base type can stand
// for either.
class DamageballOnDamageTaken : public OnDamageTaken {
public:
    // Only the field added here is listed, since the base has none.
    COMPONENT(DamageballOnDamageTaken, OnDamageTaken, m_MaxDistance)

    float m_MaxDistance = 30;
};

class KidnapperMonster : public OnDamageTaken {
public:
    COMPONENT(KidnapperMonster, OnDamageTaken)
};

class TeleportTower : public OnUseGossipTelportation {
public:
    COMPONENT(TeleportTower, OnUseGossipTelportation)
};

class DamageOnHit : public Component {
public:
    COMPONENT(DamageOnHit, Component)
};

class EscapeAndValidate : public Component {
public:
    COMPONENT(EscapeAndValidate, Component)
};

class AfterGenerateReward : public Component {
public:
    COMPONENT(AfterGenerateReward, Component)
};

class OpenPVPArea : public Component {
public:
    COMPONENT(OpenPVPArea, Component)
};

class FriendActionPanelScript : public Component {
public:
    COMPONENT(FriendActionPanelScript, Component)
};

class BunnycopterScript : public Component {
public:
    COMPONENT(BunnycopterScript, Component)
};

class RiftScript : public Component {
public:
    COMPONENT(RiftScript, Component)
};

class RunAway : public Component {
public:
    COMPONENT(RunAway, Component)
};

}  // namespace ebrin
