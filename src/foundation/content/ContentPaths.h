#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Device.h"

/// A bundle's address is the content root, the version folder, the platform folder, "/" and its name.
namespace ebrin::Utils {

/// The first four parts of the label and a "/". Empty when it has fewer.
std::string GetCDNPathOfVersion(std::string_view label);
std::string GetCDNPathOfVersion();

/// Also the name of that platform's manifest bundle. Empty for a platform that has no content.
std::string GetCDNPathForPlatform(DevicePlatform platform = Device::RunningPlatform());

std::string GetAllCDNPathForPlatform();

std::string BundleAddress(std::string_view bundleName);
std::string ManifestAddress();

}  // namespace ebrin::Utils
