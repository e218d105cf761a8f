#pragma once

#include <string>

#include "net/lobby/packets/PacketClass.h"

namespace ebrin::sandbox {

/// A JSON object of the packet's fields. An enumeration is its number and a pair is `{"Item1": 1, "Item2": 2}`.
std::string PacketToJson(const AnyPacket& packet);

/// Fields that the JSON object leaves out stay blank. Throws for a class, a field or a value that does not fit.
AnyPacket PacketFromJson(std::string_view className, std::string_view fields);

}  // namespace ebrin::sandbox
