/*
 * Joins the content root, version, platform and bundle name into addresses. Each call builds its
 * address afresh, so a change of m_CDNPath takes effect from the next one.
 */
#include "foundation/content/ContentPaths.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "foundation/config/ContentRoot.h"
#include "foundation/content/TrackedBundleVersion.h"

namespace ebrin::Utils {

std::string GetCDNPathOfVersion(std::string_view label) {
    constexpr std::size_t kFolderParts = 4;
    const auto parts = Split(label, '.');
    if (parts.size() < kFolderParts) return "";
    return fmt::format("{}.{}.{}.{}/", parts[0], parts[1], parts[2], parts[3]);
}

std::string GetCDNPathOfVersion() {
    return GetCDNPathOfVersion(TrackedBundleVersion::Current().version);
}

std::string GetCDNPathForPlatform(DevicePlatform platform) {
    switch (platform) {
        case DevicePlatform::MacEditor:
        case DevicePlatform::MacPlayer: return "StandaloneOSX";
        case DevicePlatform::WindowsEditor:
        case DevicePlatform::WindowsPlayer:
        // Linux players share the Windows bundles.
        case DevicePlatform::LinuxPlayer: return "StandaloneWindows";
        case DevicePlatform::IPhonePlayer: return "iOS";
        case DevicePlatform::Android: return "Android";
        default: return "";
    }
}

std::string GetAllCDNPathForPlatform() {
    return GetCDNPathOfVersion() + GetCDNPathForPlatform();
}

std::string BundleAddress(std::string_view bundleName) {
    return fmt::format("{}{}/{}", m_CDNPath, GetAllCDNPathForPlatform(), bundleName);
}

std::string ManifestAddress() {
    // The manifest bundle is named after its folder, so the platform comes twice: on Android the
    // address ends in "Android/Android".
    return BundleAddress(GetCDNPathForPlatform());
}

}  // namespace ebrin::Utils
