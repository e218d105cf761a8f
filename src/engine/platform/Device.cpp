/*
 * Describes the machine from settings that callers may override, and asks SDL or the system for
 * the battery and the model. The overrides share one record, which a process reset returns to its
 * defaults.
 */
#include "engine/platform/Device.h"

#include <fstream>
#include <optional>

#include <SDL.h>

#include "engine/core/Enum.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Strings.h"

namespace ebrin {
namespace {

constexpr float kNoBattery = -1;
constexpr float kFullBatteryPercent = 100;

struct DeviceSettings {
    DevicePlatform m_Platform = DevicePlatform::LinuxPlayer;
    bool m_HasGraphicsDevice = true;
    // Empty means that the system is asked.
    std::optional<float> m_BatteryLevel;
} deviceSettings;
ON_PROCESS_RESET(deviceSettings = {});

}  // namespace

DevicePlatform Device::RunningPlatform() {
    return deviceSettings.m_Platform;
}

void Device::SetPlatform(DevicePlatform platform) {
    deviceSettings.m_Platform = platform;
}

std::string_view Device::PlatformName() {
    return EnumName(RunningPlatform());
}

bool Device::IsMobile() {
    return RunningPlatform() == DevicePlatform::Android || RunningPlatform() == DevicePlatform::IPhonePlayer;
}

bool Device::IsEditor() {
    using enum DevicePlatform;
    return RunningPlatform() == LinuxEditor || RunningPlatform() == WindowsEditor || RunningPlatform() == MacEditor;
}

bool Device::HasGraphicsDevice() {
    return deviceSettings.m_HasGraphicsDevice;
}

void Device::SetHasGraphicsDevice(bool present) {
    deviceSettings.m_HasGraphicsDevice = present;
}

float Device::BatteryLevel() {
    if (deviceSettings.m_BatteryLevel) return *deviceSettings.m_BatteryLevel;
    // SDL reports -1 when it cannot tell or there is no battery, and that becomes kNoBattery. A
    // reading of 45 becomes 0.45.
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? kNoBattery : static_cast<float>(percent) / kFullBatteryPercent;
}

void Device::SetBatteryLevel(float level) {
    // Stored as given, so a negative level imitates a device without a battery.
    deviceSettings.m_BatteryLevel = level;
}

std::string Device::Model() {
    std::string line;
    // If the file is missing or unreadable the line stays empty, and the model becomes "PC".
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), line);
    const std::string_view model = Trim(line);
    return std::string(model.empty() ? "PC" : model);
}

std::string_view Device::ApplicationVersion() {
    return EBRIN_VERSION;
}

std::string_view Device::EngineVersion() {
    // Joined by the compiler, so EBRIN_VERSION has to be a string literal.
    return "Ebrin engine " EBRIN_VERSION;
}

}  // namespace ebrin
