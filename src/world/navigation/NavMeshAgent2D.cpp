/*
 * Drives an entity with an engine agent that lives on a separate carrier object. Init makes the
 * carrier and copies the settings to it; from then on the agent walks, and OnUpdate works out the
 * facing and copies the agent's position to the entity. OnFixedUpdate passes the same position to
 * a non-kinematic rigid body. Enabling, disabling and destroying the component must reach the
 * carrier too, since it is not part of the entity.
 */
#include "world/navigation/NavMeshAgent2D.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Register.h"
#include "world/navigation/Carrier.h"

namespace ebrin {

REGISTER_COMPONENT(NavMeshAgent2D);

void NavMeshAgent2D::Init() {
    if (agent) return;
    agent = MakeCarrier("NAVIGATION2D_AGENT", Object())->AddComponent<NavMeshAgent>();
    agent->SetSpeed(_speed);
    agent->m_AngularSpeed = _angularSpeed;
    agent->m_Acceleration = _acceleration;
    agent->m_StoppingDistance = _stoppingDistance;
    agent->m_AutoBraking = _autoBraking;
    agent->m_Radius = _radius;
    agent->m_AvoidanceQuality = _quality;
    agent->m_AvoidancePriority = _priority;
    agent->m_AutoRepath = _autoRepath;

    rigidbody2D = Object().GetComponent<Rigidbody2D>();
    if (const Ref<Collider2D> collider = Object().GetComponent<Collider2D>()) {
        const Vec2 size = collider->Bounds().Size();
        // A collider of 1 by 3 gives 3. Without a collider the default of 2 stays.
        l_MaxDistanceStuck = std::max(size.x, size.y);
    }
}

void NavMeshAgent2D::Warp(Vec2 position, Vec2 direction) {
    // The facing changes even if the warp below fails.
    if (direction != Vec2()) Face(direction);
    // The entity moves only if the agent did; otherwise the next OnUpdate would pull it back to
    // the agent.
    if (agent->Warp(position)) Object().SetPosition(Vec3(position, 0));
}

bool NavMeshAgent2D::IsStuck() const {
    return glm::distance(Object().Position2D(), truePosition()) > l_MaxDistanceStuck;
}

void NavMeshAgent2D::Face(Vec2 direction) {
    if (IsFinite(direction)) m_Direction = direction;
}

void NavMeshAgent2D::SetSpeed(float speed) {
    // The speed may be set before OnCreate. The agent is made first, and the later Init returns
    // early, so _speed does not overwrite the new value.
    Init();
    agent->SetSpeed(speed);
}

NavMeshPath2D NavMeshAgent2D::path() const {
    NavPath path = agent->Path();
    return {std::move(path.m_Corners), path.m_Status};
}

bool NavMeshAgent2D::CalculatePath(Vec2 target, NavMeshPath2D& path) const {
    NavPath found = agent->CalculatePath(target);
    // A partial path still counts as found, so a caller that must arrive has to check the status,
    // as CheckPathFromAgent does.
    if (found.m_Status == NavPathStatus::Invalid) return false;
    path = {std::move(found.m_Corners), found.m_Status};
    return true;
}

void NavMeshAgent2D::OnEnable() {
    // The entity may have been put somewhere else while it was off.
    agent->Object().SetPosition(Object().Position2D());
    agent->SetEnabled(true);
}

void NavMeshAgent2D::OnUpdate() {
    UpdateFacing();
    Object().SetPosition(Vec3(truePosition(), 0));
    if (IsStuck()) {
        ResetPath();
        agent->Object().SetPosition(Object().Position2D());
        Log::Info("stopped agent because of collision in 2D plane");
    }
}

void NavMeshAgent2D::UpdateFacing() {
    if (m_MovementType == MovementType::KNOCKBACK) {
        // A knocked-back entity keeps its facing while it is thrown, and afterwards when it stands
        // still.
        m_DirectionOnStop = m_Direction;
    } else if (!NearlyEqual(velocity(), Vec2())) {
        m_Direction = Normalized(velocity());
    } else if (m_DirectionOnStop != Vec2()) {
        Face(m_DirectionOnStop);
    }
}

void NavMeshAgent2D::OnFixedUpdate() {
    if (!rigidbody2D || rigidbody2D->m_IsKinematic || truePosition() == m_LastPosition) return;
    m_LastPosition = truePosition();
    rigidbody2D->MovePosition(m_LastPosition);
}

void NavMeshAgent2D::OnDisable() {
    if (agent) agent->SetEnabled(false);
}

void NavMeshAgent2D::OnDestroy() {
    // The carrier is kept across scene loads, so it would outlive the entity if it were not
    // destroyed here.
    if (agent) agent->Object().Destroy();
}

void Extensions::ResetMovement(NavMeshAgent2D& agent) {
    agent.ResetPath();
    agent.SetVelocity({});
}

Vec2 Extensions::NearestValidDestination(const NavMeshAgent2D& agent, Vec2 destination) {
    NavMeshPath2D path;
    // The last corner is the target itself, or the end of a partial path.
    if (agent.CalculatePath(destination, path)) return path.corners.back();
    const NavMesh* mesh = agent.agent3D().Mesh();
    // Looks for ground within two seconds' walk: 7 units at speed 3.5.
    const auto ground = mesh ? mesh->SamplePosition(destination, agent.speed() * 2) : std::nullopt;
    if (ground && agent.CalculatePath(ground->m_Position, path)) return path.corners.back();
    return agent.Object().Position2D();
}

bool Utils::CheckPathFromAgent(const NavMeshAgent2D& agent, Vec2 end) {
    NavMeshPath2D path;
    return agent.CalculatePath(end, path) && path.status == NavPathStatus::Complete;
}

}  // namespace ebrin
