#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ebrin {

/// One version of the application.
struct TrackedBundleVersionInfo {
    /// Negative, zero or positive as `a` is before, equal to or after `b`. Either may be null.
    using Comparison = int (*)(const TrackedBundleVersionInfo* a, const TrackedBundleVersionInfo* b);

    static constexpr std::string_view UndefinedVersionString = "_undefined";

    /// Every comparison of two versions goes through this.
    static Comparison compareTo;

    /// By their place in the history, or by their labels when neither has one.
    static int DefaultCompareTo(const TrackedBundleVersionInfo* a, const TrackedBundleVersionInfo* b);

    /// Number by number. A part of a label that is no number counts as 0.
    static int StringBasedCompareTo(const TrackedBundleVersionInfo& a, const TrackedBundleVersionInfo& b);

    std::string version{UndefinedVersionString};
    /// Its place in the history.
    std::int32_t index = -1;

    bool AtLeast(const TrackedBundleVersionInfo& other) const { return *this >= other; }
    bool Before(const TrackedBundleVersionInfo& other) const { return *this < other; }
    bool Equals(const TrackedBundleVersionInfo* other) const { return other && *this == *other; }

    std::string ToString() const;
    std::size_t GetHashCode() const;

    bool operator==(const TrackedBundleVersionInfo& other) const { return compareTo(this, &other) == 0; }
    std::weak_ordering operator<=>(const TrackedBundleVersionInfo& other) const {
        return compareTo(this, &other) <=> 0;
    }

    /// Against a text only the label counts, in dictionary order.
    bool operator==(std::string_view label) const { return version == label; }
    std::weak_ordering operator<=>(std::string_view label) const;
};

}  // namespace ebrin
