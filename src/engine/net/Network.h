#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"

namespace ebrin {

class NetworkIdentity;
class SceneObject;

/// What game code asks of the map link, whichever end of it this process is.
namespace Network {

/// From the start of a connection attempt until the link is stopped.
bool IsClientActive();
bool IsServerActive();

/// Guard an operation of one end: at the other they log a warning that names it, and answer false.
bool RequireClient(std::string_view operation);
bool RequireServer(std::string_view operation);

/// The server's clock in seconds, the same throughout a frame. Without a link it is this process's own.
double Time();
double RoundTripTime();

/// None until this client has been given its player, and while that object reads its first state and client-starts.
Ref<NetworkIdentity> LocalPlayer();
Ref<NetworkIdentity> FindSpawned(std::uint32_t netId);

/// On a server: shows a new object to the clients, or destroys one for all of them. Elsewhere they log an error.
void Spawn(SceneObject& object);
void Destroy(SceneObject& object);

}  // namespace Network
}  // namespace ebrin
