/*
 * Implements two ways of ordering versions, by index and by the numbers in the label, and a
 * separate one against plain text. The operators between two versions call through the compareTo
 * pointer, so replacing it changes all of them at once.
 */
#include "foundation/content/TrackedBundleVersionInfo.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/core/ProcessState.h"
#include "engine/core/Strings.h"

namespace ebrin {
namespace {

// "0.1.10.Dev" becomes 0, 1, 10, 0, which puts it after "0.1.6.Dev", where plain text order would
// put it before.
std::vector<int> VersionNumbers(std::string_view label) {
    std::vector<int> numbers;
    for (const std::string_view part : Split(label, '.')) numbers.push_back(ParseNumber<int>(part).value_or(0));
    return numbers;
}

int SignOf(std::strong_ordering order) {
    return (order > 0) - (order < 0);
}

}  // namespace

// A process reset restores the default, so a replacement does not outlive it.
TrackedBundleVersionInfo::Comparison TrackedBundleVersionInfo::compareTo = DefaultCompareTo;
ON_PROCESS_RESET(TrackedBundleVersionInfo::compareTo = TrackedBundleVersionInfo::DefaultCompareTo);

int TrackedBundleVersionInfo::DefaultCompareTo(const TrackedBundleVersionInfo* a, const TrackedBundleVersionInfo* b) {
    // Null sorts before any version, and two nulls are equal.
    if (!a || !b) return (a != nullptr) - (b != nullptr);
    // One index is enough to skip the labels: a version without one has -1 and so comes before
    // every indexed version.
    if (a->index >= 0 || b->index >= 0) return SignOf(a->index <=> b->index);
    return StringBasedCompareTo(*a, *b);
}

int TrackedBundleVersionInfo::StringBasedCompareTo(const TrackedBundleVersionInfo& a,
                                                   const TrackedBundleVersionInfo& b) {
    // Vectors compare element by element, and a label that is a prefix of the other comes first:
    // 1.0 is before 1.0.0.
    return SignOf(VersionNumbers(a.version) <=> VersionNumbers(b.version));
}

std::string TrackedBundleVersionInfo::ToString() const {
    return fmt::format("{}-{}", version, index);
}

std::size_t TrackedBundleVersionInfo::GetHashCode() const {
    return std::hash<std::string>()(ToString());
}

std::weak_ordering TrackedBundleVersionInfo::operator<=>(std::string_view label) const {
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    const auto byLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) <=> std::tolower(b); };
    const auto order =
        std::lexicographical_compare_three_way(version.begin(), version.end(), label.begin(), label.end(), byLetter);
    // Case only breaks a tie, and then small letters come first.
    return order != 0 ? order : label <=> version;
}

}  // namespace ebrin
