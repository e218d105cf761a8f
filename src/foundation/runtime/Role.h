/*
 * Declares the process-wide role and platform queries. The assigned server type and IsServer are
 * independent: IsServer does not read m_ServerType.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.h"

namespace ebrin {

// Counting on from -2, NotAssigned is -1, OpenWorld 0 and Dungeon 1.
enum class eServerType : std::int8_t { Client = -2, NotAssigned, OpenWorld, Dungeon };

// Each platform is one bit, so a group is a mask: Standalone is 1 | 2 = 3 and Smartphone is 4 | 8
// = 12.
enum class Platform : std::uint8_t {
    None = 0,
    Windows = 1,
    Linux = 2,
    Android = 4,
    ios = 8,
    None2 = 16,
    None3 = 32,
    None4 = 64,
    Max = 128,
    Standalone = Windows | Linux,
    Smartphone = Android | ios
};
FLAG_OPERATORS(Platform);

namespace Utils {

extern eServerType m_ServerType;
extern bool m_IsBot;
/// The login window's test-server switch.
extern bool m_IsServerTEST;

bool IsServer();
bool IsHeadless();
bool IsBot();

inline eServerType GetServerType() {
    return m_ServerType;
}

inline bool IsDungeonServer() {
    return m_ServerType == eServerType::Dungeon;
}

Platform GetPlatform();
bool IsSmartphonePlatform();
bool IsStandalonePlatform();

}  // namespace Utils

}  // namespace ebrin
