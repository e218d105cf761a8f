/*
 * Moves a point over a NavMesh, one Advance at a time: it adapts to changed ground, then stands
 * still, follows its path or drifts by its velocity. m_Ahead keeps the corners in reverse, so that
 * the next one is popped off the back, and being empty means having no path. m_Momentum tells the
 * next step without a path what to do with the velocity that is left.
 */
#include "engine/navigation/NavWalker.h"

namespace ebrin {
namespace {

constexpr float kMaxWalkerSpeed = 1000;
/// How far a destination may be from the ground, and how far an obstacle may push a walker out.
constexpr float kGroundSearchDistance = 10;
constexpr float kArrivalTolerance = 1e-3f;

}  // namespace

void NavWalker::Place(std::shared_ptr<const NavMesh> mesh, Vec2 position) {
    m_Mesh = std::move(mesh);
    m_IsOnMesh = false;
    m_Velocity = {};
    ResetPath();
    // Warp changes nothing when it fails, so the state is cleared above. A position that is not
    // finite leaves the old one in place.
    if (!Warp(position) && IsFinite(position)) m_Position = position;
}

bool NavWalker::Warp(Vec2 position) {
    const auto ground = m_Mesh ? m_Mesh->SamplePosition(position) : std::nullopt;
    if (!ground) return false;
    m_Position = ground->m_Position;
    m_IsOnMesh = true;
    m_Revision = m_Mesh->Revision();
    ResetPath();
    return true;
}

void NavWalker::SetSpeed(float speed) {
    if (speed >= 0 && speed <= kMaxWalkerSpeed) m_Speed = speed;
}

void NavWalker::SetVelocity(Vec2 velocity) {
    // Written as a negation so that NaN is refused as well.
    if (!(glm::length(velocity) <= kMaxWalkerSpeed)) return;
    m_Velocity = velocity;
    m_Momentum = Momentum::Written;
}

bool NavWalker::SetDestination(Vec2 destination) {
    if (!m_IsOnMesh) return false;
    const NavPath path = m_Mesh->FindPath(m_Position, destination, kGroundSearchDistance);
    if (path.m_Status == NavPathStatus::Invalid) return false;
    m_Destination = destination;
    m_Status = path.m_Status;
    m_Ahead.assign(path.m_Corners.rbegin(), path.m_Corners.rend());
    // The path begins at the walker itself, which is dropped: P, A, B is stored as B, A, P and
    // becomes B, A. A lone corner stays, so that there is a path.
    if (m_Ahead.size() > 1) m_Ahead.pop_back();
    return true;
}

void NavWalker::ResetPath() {
    m_Ahead.clear();
    m_Status = NavPathStatus::Complete;
}

NavPath NavWalker::Path() const {
    NavPath path{{m_Position}, m_Status};
    path.m_Corners.insert(path.m_Corners.end(), m_Ahead.rbegin(), m_Ahead.rend());
    return path;
}

float NavWalker::RemainingDistance() const {
    if (!HasPath()) return 0;
    float distance = glm::distance(m_Position, m_Ahead.back());
    for (std::size_t i = 1; i < m_Ahead.size(); ++i) distance += glm::distance(m_Ahead[i - 1], m_Ahead[i]);
    return distance;
}

NavPath NavWalker::CalculatePath(Vec2 target) const {
    return m_IsOnMesh ? m_Mesh->FindPath(m_Position, target) : NavPath{};
}

void NavWalker::Advance(float seconds) {
    if (m_Mesh && m_Revision != m_Mesh->Revision()) AdaptToGround();
    if (!m_IsOnMesh || m_IsStopped) {
        m_Velocity = {};
    } else if (HasPath()) {
        FollowPath(seconds);
    } else {
        Drift(seconds);
    }
}

void NavWalker::AdaptToGround() {
    m_Revision = m_Mesh->Revision();
    auto ground = m_Mesh->SamplePosition(m_Position);
    // A walker that stood on the mesh is pushed out to the nearest ground; one that waited off it
    // steps on only within the snap distance.
    if (!ground && m_IsOnMesh) ground = m_Mesh->SamplePosition(m_Position, kGroundSearchDistance);
    m_IsOnMesh = ground.has_value();
    if (ground) m_Position = ground->m_Position;
    // A failed SetDestination keeps the old path, which may cross ground that is gone, so it is
    // dropped here.
    if (HasPath() && !SetDestination(m_Destination)) ResetPath();
}

void NavWalker::FollowPath(float seconds) {
    const float left = RemainingDistance() - (m_StoppingDistance > 0 ? m_StoppingDistance : 0);
    if (left <= kArrivalTolerance) {
        m_Ahead.clear();
        m_Velocity = {};
        return;
    }

    float speed = std::min(m_Speed, glm::length(m_Velocity) + m_Acceleration * seconds);
    // The highest speed that the acceleration can still bring to zero in the distance left: 8 with
    // 1 to go allows sqrt(2 * 8 * 1) = 4.
    if (m_AutoBraking) speed = std::min(speed, std::sqrt(2 * m_Acceleration * left));
    if (!(speed > 0)) speed = 0;

    // The last step keeps its velocity, so that one who is given the next destination in time never seems to stop.
    for (float stride = std::min(speed * seconds, left); HasPath();) {
        const Vec2 leg = m_Ahead.back() - m_Position;
        const float length = glm::length(leg);
        // A leg this short gives no dependable direction, and its length may be zero, so the
        // velocity stays.
        if (length > kArrivalTolerance) m_Velocity = leg * (speed / length);
        m_Position = MoveTowards(m_Position, m_Ahead.back(), stride);
        if (length > stride) break;
        stride -= length;
        m_Ahead.pop_back();
    }
    // With a stopping distance the last corner is never reached, so the path is ended here.
    if (speed * seconds >= left) m_Ahead.clear();
    m_Momentum = m_AutoBraking && !HasPath() ? Momentum::Spent : Momentum::Coasting;
}

void NavWalker::Drift(float seconds) {
    switch (m_Momentum) {
        // A written velocity is used in full for this step and begins to fade at the next.
        case Momentum::Written: m_Momentum = Momentum::Coasting; break;
        case Momentum::Coasting: m_Velocity = MoveTowards(m_Velocity, Vec2(), m_Acceleration * seconds); break;
        case Momentum::Spent: m_Velocity = {}; break;
    }
    if (m_Velocity != Vec2()) m_Position = m_Mesh->Slide(m_Position, m_Position + m_Velocity * seconds);
}

}  // namespace ebrin
