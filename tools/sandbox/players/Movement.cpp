/*
 * Sets the speed of the players' agents, derives their Moving or Idle state from how the agents
 * move, and offers commands to teleport a player or check its place. Speed changes when a
 * character enters a map and on the sprint commands, all through SetPace. The state is worked out
 * again at each Update for every spawned player, with m_LastSteps bridging short halts.
 */
#include "sandbox/players/Movement.h"

#include "sandbox/map/MapServer.h"
#include "world/creatures/Mount.h"
#include "world/movement/NetworkNavMeshAgentRubberbanding2D.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

/// A player halts between two reports without having stopped.
constexpr double kLongestHalt = 0.15;

}  // namespace

REGISTER_TOPIC(Movement);

Movement::Movement(Sandbox& sandbox) : m_Maps(sandbox.Get<MapServer>()) {
    // A character keeps its speed state between maps, and this gives its agent the matching speed
    // again.
    m_Maps.OnEntering([](Visitor& visitor) { SetPace(visitor.As<Player>(), visitor.As<Player>().m_SpeedState); });
    m_Maps.On(&Player::CmdSprint, [](Player& player) { SetPace(player, eSpeedState::Sprinting); });
    m_Maps.On(&Player::CmdUnSprint, [](Player& player) { SetPace(player, eSpeedState::Walking); });
    AddCommands(sandbox);
}

void Movement::AddCommands(Sandbox& sandbox) {
    sandbox.AddCommand("player teleport X Y", "moves the player within its map", [this](Arguments& arguments) {
        Teleport(m_Maps.Current().As<Player>(), {arguments.Number<float>(), arguments.Number<float>()});
    });
    sandbox.AddCommand("player near X Y [DISTANCE]", "is refused unless the player is there",
                       [this](Arguments& arguments) {
                           // Braces make the arguments be read from left to right, X before Y; the
                           // optional distance follows. A player at (3, 4) is 5 away from (0, 0):
                           // refused at the default of 1, accepted with a DISTANCE of 5.
                           const Vec2 place{arguments.Number<float>(), arguments.Number<float>()};
                           const Vec2 position = m_Maps.Current().As<Player>().Position();
                           if (glm::distance(position, place) > arguments.Number(1.0f))
                               throw Refusal("the player is at {} {}", position.x, position.y);
                       });
}

void Movement::Update() {
    // Goes through what is spawned rather than through the visitors, so players without a client
    // are followed too.
    for (const Ref<NetworkIdentity>& identity : m_Maps.Server().Spawned().All()) {
        const Ref<Player> player = identity->Object().GetComponent<Player>();
        if (player && player->m_Agent) Follow(*player);
    }
}

void Movement::Follow(Player& player) {
    if (player.m_Agent->velocity() != Vec2()) m_LastSteps[player.m_Id] = Time::Now();
    const auto lastStep = m_LastSteps.find(player.m_Id);
    // With a last step at 10.0 seconds, a player at rest still counts as moving at 10.1 and no
    // longer at 10.2. One that has never moved has no entry and is idle.
    const bool isMoving = lastStep != m_LastSteps.end() && Time::Now() < lastStep->second + kLongestHalt;
    // Relies on the order of EntityState: states after Moving are left alone, so walking does not
    // overwrite them.
    if (player.m_State <= EntityState::Moving) player.m_State = isMoving ? EntityState::Moving : EntityState::Idle;

    // A scripted player sends no reports that would mark its state.
    const auto movement = player.Object().GetComponent<NetworkNavMeshAgentRubberbanding2D>();
    if (isMoving && movement) movement->SetDirty();
}

// The pace is stored for a rider too, though the agent gets the mount's speed. It must be called
// again after mounting or dismounting for the agent to take the other speed.
void Movement::SetPace(Player& player, eSpeedState pace) {
    player.m_SpeedState = pace;
    const Ref<Mount> mount = player.mp_ActiveMount.Get<Mount>();
    const float onFoot = pace == eSpeedState::Sprinting ? player.SpeedSprint : player.SpeedWalk;
    if (player.m_Agent) player.m_Agent->SetSpeed(mount ? mount->m_Speed : onFoot);
}

// The player must have an agent. A map without a mesh is refused like a place with no ground
// within 5 units, and in both cases before the player has moved.
void Movement::Teleport(Player& player, Vec2 position) {
    NavMeshAgent2D& agent = *player.m_Agent;
    const NavMesh* mesh = agent.agent3D().Mesh();
    constexpr float kFarthestGround = 5;
    const auto ground = mesh ? mesh->SamplePosition(position, kFarthestGround) : std::nullopt;
    if (!ground) throw Refusal("there is no ground near {} {}", position.x, position.y);
    agent.Warp(ground->m_Position);
    // Clients are sent the point found on the mesh, not the one asked for, so that they match the
    // server's agent.
    player.RpcWarped(ground->m_Position, agent.m_Direction);
}

}  // namespace ebrin::sandbox
