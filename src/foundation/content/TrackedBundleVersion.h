/*
 * Declares one named constant per version and an Instance that holds copies of them as a list,
 * along with the current one. Code that depends on a version compares Current() with a named
 * constant, and the result follows the comparison rules of TrackedBundleVersionInfo.
 */
#pragma once

#include <string_view>
#include <vector>

#include "foundation/content/TrackedBundleVersionInfo.h"

namespace ebrin {

/// The versions that the application has had, in the order they were made, and the one it is now.
struct TrackedBundleVersion {
    static constexpr std::string_view bundleIdentifier = "brightmill.tovra";
    // A number of its own, not tied to the index of the current version: this is 11 while
    // Current() has index 4.
    static constexpr int CurrentAndroidBundleVersionCode = 11;

    static const TrackedBundleVersionInfo Version_Dev_0_1;
    static const TrackedBundleVersionInfo Version_Dev_;
    static const TrackedBundleVersionInfo Version_Dev_0_1_0;
    static const TrackedBundleVersionInfo Version_0_1_0_Dev;
    static const TrackedBundleVersionInfo Version_0_1_1_Dev;
    static const TrackedBundleVersionInfo Version_0_1_3_Dev;
    static const TrackedBundleVersionInfo Version_0_1_6_Dev;
    static const TrackedBundleVersionInfo Version_0_1_10_Dev;
    static const TrackedBundleVersionInfo Version_0_1_11_Dev;
    static const TrackedBundleVersionInfo Version_0_1_12_Dev;
    static const TrackedBundleVersionInfo Version_0_1_13_Dev;
    static const TrackedBundleVersionInfo Version_0_1_14_Dev;
    static const TrackedBundleVersionInfo Version_0_1_15_Dev;
    static const TrackedBundleVersionInfo Version_0_1_16_Dev;
    static const TrackedBundleVersionInfo Version_0_1_17_Dev;
    static const TrackedBundleVersionInfo Version_0_1_19_Dev;
    static const TrackedBundleVersionInfo Version_0_1_20_Dev;
    static const TrackedBundleVersionInfo Version_1_0_Dev;
    static const TrackedBundleVersionInfo Version_0_2_0_Dev;
    static const TrackedBundleVersionInfo Version_0_2_1_Dev;
    static const TrackedBundleVersionInfo Version_0_2_2_Dev;
    static const TrackedBundleVersionInfo Version_0_3_0_Dev;
    static const TrackedBundleVersionInfo Version_0_3_1_Dev;
    static const TrackedBundleVersionInfo Version_0_4_0_Dev;
    static const TrackedBundleVersionInfo Version_0_4_1_Dev;

    // Only declared here, since the struct is still incomplete inside its own body; the definition
    // is in the source file.
    static const TrackedBundleVersion Instance;
    // Refers into Instance, so it must not be called from the static initialisers of other source
    // files, whose order relative to Instance is not fixed.
    static const TrackedBundleVersionInfo& Current() { return Instance.current; }

    // Designated initialisers must follow declaration order, so history has to stay ahead of
    // current.
    std::vector<TrackedBundleVersionInfo> history;
    TrackedBundleVersionInfo current;
};

}  // namespace ebrin
