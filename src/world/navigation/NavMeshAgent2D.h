#pragma once

#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "foundation/records/Motion.h"

namespace ebrin {

class Collider2D;
class Rigidbody2D;

struct NavMeshPath2D {
    std::vector<Vec2> corners;
    NavPathStatus status = NavPathStatus::Complete;
};

/// Walks an entity over the navigation mesh and keeps its facing. The engine's agent rides on a hidden object of its
/// own, whose position the entity takes every frame: move the entity with Warp, never directly.
class NavMeshAgent2D : public Component {
public:
    COMPONENT(NavMeshAgent2D, Component, _speed, _angularSpeed, _acceleration, _stoppingDistance, _autoBraking,
              m_Direction, m_DirectionOnStop, m_MovementType, _radius, _quality, _priority, _autoRepath)

    /// Makes the engine's agent, unless there is one.
    void Init();
    /// For the settings that have no accessor here.
    NavMeshAgent& agent3D() const { return *agent; }

    /// Ahead of the entity's by up to a frame.
    Vec2 truePosition() const { return agent->Position(); }
    Vec2 nextPosition() const { return agent->Position(); }
    void SetNextPosition(Vec2 position) { agent->Warp(position); }
    bool isOnNavMesh() const { return agent->IsOnNavMesh(); }
    /// A zero direction keeps the facing. A position off the mesh moves nothing.
    void Warp(Vec2 position, Vec2 direction = {});
    bool IsStuck() const;

    /// Sets the facing from a peer's word, which is ignored when it is not finite.
    void Face(Vec2 direction);

    float speed() const { return agent ? agent->Speed() : _speed; }
    void SetSpeed(float speed);
    Vec2 velocity() const { return agent ? agent->Velocity() : Vec2(); }
    void SetVelocity(Vec2 velocity) { agent->SetVelocity(velocity); }
    bool isStopped() const { return agent->m_IsStopped; }
    void SetStopped(bool stopped) { agent->m_IsStopped = stopped; }

    Vec2 destination() const { return agent->Destination(); }
    void SetDestination(Vec2 destination) { agent->SetDestination(destination); }
    float stoppingDistance() const { return agent->m_StoppingDistance; }
    void SetStoppingDistance(float distance) { agent->m_StoppingDistance = distance; }
    float remainingDistance() const { return agent->RemainingDistance(); }
    /// Paths are planned at once: none is ever pending.
    bool hasPath() const { return agent && agent->HasPath(); }
    bool isPathStale() const { return agent->IsPathStale(); }
    NavPathStatus pathStatus() const { return agent->PathStatus(); }
    NavMeshPath2D path() const;
    void ResetPath() { agent->ResetPath(); }
    /// False, leaving `path` as it was, when there is none.
    bool CalculatePath(Vec2 target, NavMeshPath2D& path) const;

    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    Vec2 m_Direction{0, -1};
    /// The facing to take when standing still; zero keeps the last.
    Vec2 m_DirectionOnStop{};
    MovementType m_MovementType = MovementType::NORMAL;

private:
    void UpdateFacing();

    float _speed = 3.5f;
    float _angularSpeed = 120;
    float _acceleration = 10000;
    float _stoppingDistance = 0;
    bool _autoBraking = true;
    float _radius = 0.5f;
    int _quality = 0;
    int _priority = 50;
    bool _autoRepath = false;

    Ref<NavMeshAgent> agent;
    Ref<Rigidbody2D> rigidbody2D;
    float l_MaxDistanceStuck = 2;
    Vec2 m_LastPosition{};
};

namespace Extensions {

/// Drops the path and the velocity.
void ResetMovement(NavMeshAgent2D& agent);

/// The nearest that the agent can get to `destination`; its own position when there is no ground to go to.
Vec2 NearestValidDestination(const NavMeshAgent2D& agent, Vec2 destination);

}  // namespace Extensions

namespace Utils {

/// Whether the agent can walk all the way to `end`.
bool CheckPathFromAgent(const NavMeshAgent2D& agent, Vec2 end);

}  // namespace Utils
}  // namespace ebrin
