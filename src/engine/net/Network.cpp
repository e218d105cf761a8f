/*
 * Answers for whichever end of the link runs in this process, judged by whether the active client
 * or server pointer is null. Without a link the queries return 0 or null, while spawning and
 * destroying log an error and do nothing else.
 */
#include "engine/net/Network.h"

#include "engine/core/Log.h"
#include "engine/net/link/NetworkClient.h"
#include "engine/net/link/NetworkServer.h"
#include "engine/scene/World.h"

namespace ebrin::Network {
namespace {

// Still returns null after logging, so callers must test the result.
NetworkServer* ServerFor(std::string_view action, const SceneObject& object) {
    if (!IsServerActive()) Log::Error("Cannot {} {} without an active server.", action, object.Name());
    return NetworkServer::Active();
}

}  // namespace

bool IsClientActive() {
    return NetworkClient::Active() != nullptr;
}

bool IsServerActive() {
    return NetworkServer::Active() != nullptr;
}

bool RequireClient(std::string_view operation) {
    if (!IsClientActive()) Log::Warning("[Client] function '{}' called on server", operation);
    return IsClientActive();
}

bool RequireServer(std::string_view operation) {
    if (!IsServerActive()) Log::Warning("[Server] function '{}' called on client", operation);
    return IsServerActive();
}

double Time() {
    // Components read the clock as they are constructed, which the packer does without a world.
    if (!World::Exists()) return 0;
    // With a local time of 100 and an offset of 2.5 this gives 102.5. The qualification is needed
    // because Time alone names this function here.
    return ebrin::Time::Now() + (IsClientActive() ? NetworkClient::Active()->ClockOffset() : 0);
}

double RoundTripTime() {
    return IsClientActive() ? NetworkClient::Active()->RoundTripTime() : 0;
}

Ref<NetworkIdentity> LocalPlayer() {
    return IsClientActive() ? NetworkClient::Active()->LocalPlayer() : nullptr;
}

Ref<NetworkIdentity> FindSpawned(std::uint32_t netId) {
    // The client's table decides when both ends are active; an id missing there is not looked up
    // on the server.
    if (IsClientActive()) return NetworkClient::Active()->Spawned().Find(netId);
    return IsServerActive() ? NetworkServer::Active()->Spawned().Find(netId) : nullptr;
}

void Spawn(SceneObject& object) {
    if (NetworkServer* server = ServerFor("spawn", object)) server->Spawn(object);
}

void Destroy(SceneObject& object) {
    if (NetworkServer* server = ServerFor("destroy", object)) server->Destroy(object);
}

}  // namespace ebrin::Network
