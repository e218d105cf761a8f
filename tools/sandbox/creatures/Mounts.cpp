/*
 * Gives the player one mount at a time, held in m_Mount. Saddle spawns it and links it with its
 * rider in both directions, Update checks that link on each call, and Dismount undoes it and
 * destroys the mount.
 */
#include "sandbox/map/MapServer.h"
#include "sandbox/players/Movement.h"
#include "world/creatures/Mount.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

/// A ram that carries the player until it dismounts, dies or leaves the map.
class Mounts : public Topic {
public:
    explicit Mounts(Sandbox& sandbox) : m_Maps(sandbox.Get<MapServer>()) {
        sandbox.AddCommand("mount on|off", "puts the player on a mount, or back on its feet",
                           [this](Arguments& arguments) {
                               const bool rides = arguments.Switch();
                               Visitor& visitor = m_Maps.Current();
                               // Comes first in either case, so a second mount replaces the one
                               // before.
                               Dismount();
                               if (rides) Saddle(visitor);
                           });
    }

    void Update() override {
        if (!m_Mount) return;
        const Ref<Player> rider = m_Mount->owner();
        if (!rider || rider->EventDied() || !rider->IsMounted()) return Dismount();
        m_Mount->UpdateServer_IDLE();
    }

private:
    static constexpr Spawnable::Key kRam{Spawnable::Kind::Mount, 1};

    void Saddle(Visitor& visitor) {
        Player& rider = visitor.As<Player>();
        m_Mount =
            &m_Maps.Spawn<Mount>(kRam, visitor.MapId(), rider.Position(), [&](Mount& mount) { mount._owner = &rider; });
        rider.mp_ActiveMount = m_Mount;
        // Same speed state as before, but set again now that the rider has a mount; Dismount does
        // likewise once the link is cut.
        Movement::SetPace(rider, rider.m_SpeedState);
    }

    void Dismount() {
        if (!m_Mount) return;
        // The rider may already be gone, and the mount is still destroyed below.
        if (const Ref<Player> rider = m_Mount->owner()) {
            rider->mp_ActiveMount = nullptr;
            Movement::SetPace(*rider, rider->m_SpeedState);
        }
        Network::Destroy(std::exchange(m_Mount, {})->Object());
    }

    MapServer& m_Maps;
    Ref<Mount> m_Mount;
};

REGISTER_TOPIC(Mounts);

}  // namespace
}  // namespace ebrin::sandbox
