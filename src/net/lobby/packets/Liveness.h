/*
 * Checks the link: a PingMsg is answered with a PongMsg.
 */
#pragma once

#include "net/lobby/packets/Packet.h"

namespace ebrin {

struct PingMsg : Packet<5000> {
    PACKET_FIELDS(PingMsg)
};

struct PongMsg : Packet<5001> {
    PACKET_FIELDS(PongMsg)
};

}  // namespace ebrin
