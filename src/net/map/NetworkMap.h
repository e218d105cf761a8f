#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class NetworkManagerMMO;
struct SwitchMap;

/// Carries out a map server's order to move to another. It sits beside the network manager.
class NetworkMap : public Component {
public:
    COMPONENT(NetworkMap, Component, m_NetworkManager)

    void OnPlayerSwitchMap(const SwitchMap& order);

    void OnCreate() override;

    /// From the assignment of a map server until the local player starts on it, or the link is lost.
    static inline bool m_SwitchingServer = false;
    /// The scene of an ordered switch has been resolved.
    bool m_SwitchMap = false;

private:
    Routine ResolveAndConnect(std::int32_t mapId);
    Routine ConnectClient();

    OptionalRef<NetworkManagerMMO> m_NetworkManager;
};

}  // namespace ebrin
