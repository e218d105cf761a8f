#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/world/SpriteRenderer.h"
#include "tests/support/PlayerTest.h"
#include "world/creatures/Monster.h"
#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin {

/// Templates of entities for tests at either end of the map link.
class CreatureTemplates {
protected:
    /// Gives the world open ground, and the content an animator "any" with every parameter that the game sets.
    explicit CreatureTemplates(InlineContent& content);

    /// The source of an entity with an agent, a collider half a unit up, a sprite and that animator.
    /// `kind` is its class with any attributes; `more` goes inside its object, whose id is "root".
    static std::string Creature(std::string_view kind, std::string_view more = {});

    /// Starts that spell as its current one.
    static void Cast(Entity& caster, std::uint32_t spellId, double seconds);
};

/// This process is a client.
class CreatureTest : public PlayerTest, protected CreatureTemplates {
protected:
    CreatureTest();

    template <class T>
    Twins<T> SpawnCreature(std::string_view kind, std::string_view more = {}, const SetUpState<T>& setUp = {}) {
        return SpawnObject<T>(MakeTemplate(Creature(kind, more)), setUp);
    }

    /// Delivers the server's changes, and runs a frame.
    void Sync();
};

/// This process is a server without clients.
class ServerRoleTest : public WorldTest, protected CreatureTemplates {
protected:
    ServerRoleTest();

    template <class T>
    Ref<T> Serve(std::string xml, Vec2 position = {}) {
        return ServeObject(std::move(xml), position).GetComponent<T>();
    }

    /// Alive, and online.
    Ref<Player> ServePlayer(Vec2 position = {});

private:
    SceneObject& ServeObject(std::string xml, Vec2 position);

    NetworkServer m_Server;
};

}  // namespace ebrin
