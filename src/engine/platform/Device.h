#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ebrin {

/// These names are what `--platform` takes and what the servers are told.
enum class DevicePlatform : std::uint8_t {
    LinuxPlayer,
    LinuxEditor,
    WindowsPlayer,
    WindowsEditor,
    MacPlayer,
    MacEditor,
    Android,
    IPhonePlayer,
};

/// What the program runs on, or has been told to behave as if it ran on.
namespace Device {

/// LinuxPlayer unless set.
DevicePlatform RunningPlatform();
void SetPlatform(DevicePlatform platform);
std::string_view PlatformName();

bool IsMobile();
bool IsEditor();

/// True unless set: a run without a display still draws, off screen.
bool HasGraphicsDevice();
void SetHasGraphicsDevice(bool present);

/// From 0 to 1, or negative without a battery.
float BatteryLevel();
/// Stands in for the real level from now on.
void SetBatteryLevel(float level);

std::string Model();

std::string_view ApplicationVersion();
std::string_view EngineVersion();

}  // namespace Device
}  // namespace ebrin
