#pragma once

#include <memory>

#include "engine/navigation/NavMesh.h"

namespace ebrin {

/// A point that moves on a NavMesh, along a path or by a written velocity. It needs no scene. Positions, speeds and
/// velocities come straight from peers, so those that are not finite, or absurdly large, are ignored.
class NavWalker {
public:
    float m_Acceleration = 10000;
    /// A path ends this far before its last corner.
    float m_StoppingDistance = 0;
    /// Slows down for the end of a path, rather than coasting past it.
    bool m_AutoBraking = true;
    /// Stands still, keeping the path.
    bool m_IsStopped = false;

    /// Steps onto `mesh` near `position`. With no mesh or no ground there it waits at `position`, off the mesh.
    void Place(std::shared_ptr<const NavMesh> mesh, Vec2 position);

    /// Jumps and drops the path. False, changing nothing, when `position` is off the mesh.
    bool Warp(Vec2 position);

    Vec2 Position() const { return m_Position; }
    bool IsOnNavMesh() const { return m_IsOnMesh; }
    const NavMesh* Mesh() const { return m_Mesh.get(); }

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed);

    /// A written velocity moves a walker without a path for one step, sliding along edges, and reads back until the
    /// step after. Unless it is written again it then dies away at the acceleration.
    Vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity);

    /// Plans at once, to the nearest ground. False, keeping the old path, when there is none nearby.
    bool SetDestination(Vec2 destination);
    /// The walker's own position when it has no path.
    Vec2 Destination() const { return HasPath() ? m_Destination : m_Position; }
    void ResetPath();

    /// False again on arrival.
    bool HasPath() const { return !m_Ahead.empty(); }
    /// The ground has changed since the last step; the next one plans again.
    bool IsPathStale() const { return HasPath() && m_Revision != m_Mesh->Revision(); }
    NavPathStatus PathStatus() const { return m_Status; }
    /// What is left of the path, beginning at the walker.
    NavPath Path() const;
    /// 0 without a path.
    float RemainingDistance() const;

    /// A path from here, which the walker does not take.
    NavPath CalculatePath(Vec2 target) const;

    void Advance(float seconds);

private:
    void AdaptToGround();
    void FollowPath(float seconds);
    void Drift(float seconds);

    enum class Momentum { Written, Coasting, Spent };

    std::shared_ptr<const NavMesh> m_Mesh;
    std::uint32_t m_Revision = 0;
    bool m_IsOnMesh = false;
    Vec2 m_Position;
    Vec2 m_Velocity;
    Momentum m_Momentum = Momentum::Spent;
    float m_Speed = 3.5f;
    Vec2 m_Destination;
    /// The corners still to reach, the next one last.
    std::vector<Vec2> m_Ahead;
    NavPathStatus m_Status = NavPathStatus::Complete;
};

}  // namespace ebrin
