/*
 * Files the owners of objects in a process-wide grid, and picks an object's observers from the
 * cells around it. An owner is filed at server start and again at each rebuild, so the grid
 * follows movement at the pace of the rebuilds. Candidates then pass a gate, which can put off new
 * ones until a later rebuild.
 */
#include "net/interest/NetworkProximityGridChecker.h"

#include "engine/core/ProcessState.h"
#include "engine/net/link/NetworkConnection.h"
#include "engine/render/world/Renderer.h"
#include "engine/scene/Register.h"

namespace ebrin {
namespace {

Grid<Ref<NetworkConnection>> grid;

}  // namespace

REGISTER_COMPONENT(NetworkProximityGridChecker);
ON_PROCESS_RESET(grid = {});

Vec2i NetworkProximityGridChecker::ProjectToGrid(Vec3 position) {
    // The resolution is the integer 70 / 3 = 23, so x = 50 gives 2.17 and falls in cell 2.
    return {RoundToInt(position.x / resolution), RoundToInt(position.y / resolution)};
}

bool NetworkProximityGridChecker::OnCheckObserver(const NetworkConnection& connection) {
    if (forceHidden || !connection.m_Player) return false;
    const Vec2 own = ProjectToGrid(Object().Position());
    const Vec2 theirs = ProjectToGrid(connection.m_Player->Object().Position());
    // In cells: a diagonal neighbour gives 1 + 1 = 2 and passes, two cells straight give 4 and do
    // not.
    return SquaredLength(own - theirs) <= 2;
}

bool NetworkProximityGridChecker::OnRebuildObservers(ConnectionSet& observers) {
    // Done even for a hidden object, since other objects find its owner through the grid.
    MoveOwnerToItsCell();
    if (forceHidden) {
        if (NetworkConnection* owner = ConnectionToClient()) observers.insert(owner);
        return true;
    }
    const Vec2i cell = ProjectToGrid(Object().Position());
    observers.merge(SplitObserverOverTime(grid.GetWithNeighbours(cell, m_OldPosition, m_PersonalGrid)));
    // Updated after the lookup, which takes the previous cell as an argument.
    m_OldPosition = cell;
    return true;
}

ConnectionSet NetworkProximityGridChecker::SplitObserverOverTime(const ConnectionGrid::Set& candidates) const {
    const auto admits = [this](const Ref<NetworkConnection>& connection) {
        if (!connection || !Identity()) return false;
        // Comes before the gate, or a closed gate would take away objects that the client already
        // sees.
        if (Identity()->Observers().contains(connection)) return true;
        if (!connection->m_Player) return false;
        ObserverGate* gate = connection->m_Player->Object().FindInterface<ObserverGate>();
        // A player without a gate has no limit.
        return !gate || gate->CanAcceptConnection();
    };
    ConnectionSet admitted;
    std::ranges::copy_if(candidates, std::inserter(admitted, admitted.end()), admits);
    return admitted;
}

void NetworkProximityGridChecker::OnSetLocalVisibility(bool visible) {
    for (const Ref<Renderer>& renderer : Object().GetComponentsInChildren<Renderer>()) renderer->SetEnabled(visible);
}

void NetworkProximityGridChecker::OnStartServer() {
    MoveOwnerToItsCell();
    RebuildObserversEvery(visUpdateInterval);
}

void NetworkProximityGridChecker::MoveOwnerToItsCell() {
    NetworkConnection* owner = ConnectionToClient();
    if (!owner) return;
    // Must come before previous is overwritten, as that is the key the owner was filed under. The
    // first time it holds INT_MAX, where nothing was filed.
    grid.Remove(previous, owner);
    previous = ProjectToGrid(Object().Position());
    grid.Add(previous, owner);
}

// A connection that has ended equals none, so this also finds the owner whose leaving destroyed the object.
void NetworkProximityGridChecker::OnDestroy() {
    grid.Remove(previous, ConnectionToClient());
}

}  // namespace ebrin
