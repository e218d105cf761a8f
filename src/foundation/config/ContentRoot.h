#pragma once

#include <string>

namespace ebrin::Utils {

/// What every content address starts with; it ends in "/". At first the build's EBRIN_CONTENT_ROOT, which the command
/// line replaces before start-up and the local configuration's "CDN" during it.
extern std::string m_CDNPath;

}  // namespace ebrin::Utils
