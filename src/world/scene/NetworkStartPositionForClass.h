/*
 * Combines a network start position with the ClassStartPosition interface, so that callers can ask
 * whether a place suits a class without knowing this type.
 */
#pragma once

#include "engine/net/NetworkStartPosition.h"
#include "net/map/NetworkManagerMMO.h"

namespace ebrin {

class Player;

/// Where characters of one class start.
class NetworkStartPositionForClass : public NetworkStartPosition, public ClassStartPosition {
public:
    COMPONENT(NetworkStartPositionForClass, NetworkStartPosition, playerPrefab)

    OptionalRef<Player> playerPrefab;

    bool IsForClass(std::uint8_t classIndex) const override;
};

}  // namespace ebrin
