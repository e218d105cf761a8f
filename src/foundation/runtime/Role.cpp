/*
 * Answers what this process is, from the bot and test-server switches, the presence of a graphics
 * device and the platform the engine reports. The answers are computed at each call, so they
 * follow a change of the switches.
 */
#include "foundation/runtime/Role.h"

#include "engine/core/ProcessState.h"
#include "engine/platform/Device.h"

namespace ebrin::Utils {

eServerType m_ServerType = eServerType::NotAssigned;
bool m_IsBot = false;
bool m_IsServerTEST = false;
ON_PROCESS_RESET(m_ServerType = eServerType::NotAssigned, m_IsBot = false, m_IsServerTEST = false);

bool IsServer() {
    // The bot flag wins: a bot without a graphics device is headless but not a server.
    return !m_IsBot && (IsHeadless() || m_IsServerTEST);
}

bool IsHeadless() {
    return !Device::HasGraphicsDevice();
}

bool IsBot() {
    return m_IsBot;
}

Platform GetPlatform() {
    switch (Device::RunningPlatform()) {
        case DevicePlatform::IPhonePlayer: return Platform::ios;
        case DevicePlatform::Android: return Platform::Android;
        case DevicePlatform::LinuxPlayer:
        case DevicePlatform::LinuxEditor: return Platform::Linux;
        // Every platform not listed above counts as Windows.
        default: return Platform::Windows;
    }
}

bool IsSmartphonePlatform() {
    return HasAny(GetPlatform(), Platform::Smartphone);
}

bool IsStandalonePlatform() {
    return HasAny(GetPlatform(), Platform::Standalone);
}

}  // namespace ebrin::Utils
