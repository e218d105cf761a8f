/*
 * Keeps at most one pet, spawned and sent away by command. Update looks at it ten times a second,
 * sends it away when its owner is gone or on another map, and otherwise lets Follow choose between
 * warping, walking and standing.
 */
#include "sandbox/creatures/Instinct.h"
#include "sandbox/map/MapServer.h"
#include "world/creatures/Pet.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

/// A pet that follows the player around one map.
class Pets : public Topic {
public:
    explicit Pets(Sandbox& sandbox) : m_Maps(sandbox.Get<MapServer>()) {
        sandbox.AddCommand("pet come", "gives the player a pet", [this](Arguments&) { Summon(m_Maps.Current()); });
        sandbox.AddCommand("pet leave", "sends it away", [this](Arguments&) { Dismiss(); });
    }

    void Update() override {
        if (!m_Pet || Network::Time() < m_NextThought) return;
        m_NextThought = Network::Time() + Instinct::kSecondsPerThought;

        const Ref<Player> owner = m_Pet->owner();
        if (!owner || MapServer::MapOf(*owner) != MapServer::MapOf(*m_Pet)) return Dismiss();
        Follow(*m_Pet, *owner);
    }

private:
    void Summon(Visitor& visitor) {
        // A new pet replaces the old one.
        Dismiss();
        Player& owner = visitor.As<Player>();
        const std::string_view path = "templates/creatures/dragonet";
        m_Pet =
            &m_Maps.Spawn<Pet>(path, visitor.MapId(), owner.petDestination(), [&](Pet& pet) { pet._owner = &owner; });
    }

    void Dismiss() {
        if (m_Pet) Network::Destroy(std::exchange(m_Pet, {})->Object());
    }

    static void Follow(Pet& pet, const Player& owner) {
        const float distance = pet.GetDistance(owner);
        // The larger distance is tested first, as it would pass the second test too. With limits
        // of 10 and 2, a pet 12 away warps, one 5 away walks, and one 1 away ends its path and
        // then stands.
        if (distance > pet.teleportDistance) return pet.m_Agent->Warp(owner.Position());
        if (distance > pet.returnDistance) return Instinct::Walk(pet, owner.petDestination());
        if (!pet.m_Agent->hasPath()) Instinct::Halt(pet);
    }

    MapServer& m_Maps;
    Ref<Pet> m_Pet;
    double m_NextThought = 0;
};

REGISTER_TOPIC(Pets);

}  // namespace
}  // namespace ebrin::sandbox
