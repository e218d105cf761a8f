/*
 * Holds a list of bundles with their hashes and dependencies, and turns it to and from lines of
 * tab-separated text. Parse only splits the text; the constructor does the checking, so a manifest
 * built either way has unique names, known dependencies and no cycle. The lookups rely on this and
 * follow dependencies without checking them again.
 */
#include "engine/content/BundleManifest.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/PackedAsset.h"
#include "engine/core/Strings.h"
#include "engine/platform/Crypto.h"

namespace ebrin {
namespace {

// A hexadecimal digit holds 4 bits, so 32 of them make the 128 bits.
constexpr std::size_t kBundleHashDigits = 32;

// Uppercase digits are refused, as hashes are compared as text and serve as file names.
bool IsBundleHash(std::string_view text) {
    return text.size() == kBundleHashDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string BundleHash(std::string_view bytes) {
    return Crypto::ToHex(Crypto::Hash(Crypto::Digest::Sha256, bytes)).substr(0, kBundleHashDigits);
}

BundleManifest::BundleManifest(std::vector<Entry> entries) : m_Entries(std::move(entries)) {
    for (const Entry& entry : m_Entries) {
        // The size of the map before the insertion is the entry's position in m_Entries. A name
        // that occurs twice is not inserted, and so is refused as well.
        if (!IsContainedPath(entry.m_Name) || !IsBundleHash(entry.m_Hash) ||
            !m_IndexByName.emplace(entry.m_Name, m_IndexByName.size()).second) {
            throw BundleError(fmt::format("The manifest has a bad entry for \"{}\"", entry.m_Name));
        }
    }
    // Comes after the loop, because an entry may depend on one listed after it.
    RefuseCycles();
}

BundleManifest BundleManifest::Parse(std::string_view text) {
    std::vector<Entry> entries;
    for (const std::string_view line : Split(text, '\n')) {
        if (line.empty()) continue;
        // A line is name, hash, then any number of dependencies: "a", its hash, "b", "c" makes a
        // need b and c. Two columns are the least.
        const auto columns = Split(line, '\t');
        if (columns.size() < 2) throw BundleError("The manifest is malformed");
        entries.push_back({std::string(columns[0]), std::string(columns[1]), {columns.begin() + 2, columns.end()}});
    }
    return BundleManifest(std::move(entries));
}

std::string BundleManifest::ToText() const {
    std::string text;
    for (const Entry& entry : m_Entries) {
        text += entry.m_Name + '\t' + entry.m_Hash;
        for (const std::string& dependency : entry.m_Dependencies) text += '\t' + dependency;
        text += '\n';
    }
    return text;
}

std::vector<std::string> BundleManifest::BundleNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : m_Entries) names.push_back(entry.m_Name);
    return names;
}

std::vector<std::string> BundleManifest::AllDependencies(std::string_view name) const {
    const auto found = m_IndexByName.find(name);
    if (found == m_IndexByName.end()) return {};

    std::vector<bool> needed(m_Entries.size());
    // Marking a bundle when it is queued keeps it from being queued twice: where a needs b and c,
    // and both need d, d is visited once. The named bundle itself is never marked, since without
    // cycles nothing leads back to it.
    for (std::vector pending{found->second}; !pending.empty();) {
        const Entry& entry = m_Entries[pending.back()];
        pending.pop_back();
        for (const std::string& dependency : entry.m_Dependencies) {
            const std::size_t index = m_IndexByName.at(dependency);
            if (!needed[index]) pending.push_back(index);
            needed[index] = true;
        }
    }

    std::vector<std::string> names;
    // Going through the marks by position restores manifest order, whatever order the walk took.
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        if (needed[i]) names.push_back(m_Entries[i].m_Name);
    }
    return names;
}

std::string BundleManifest::HashOf(std::string_view name) const {
    const auto found = m_IndexByName.find(name);
    return found == m_IndexByName.end() ? "" : m_Entries[found->second].m_Hash;
}

// Peels off the bundles that nothing remaining depends on. Whatever cannot be peeled off hangs on a cycle.
void BundleManifest::RefuseCycles() const {
    std::vector<int> dependents(m_Entries.size());
    for (const Entry& entry : m_Entries) {
        for (const std::string& dependency : entry.m_Dependencies) {
            const auto found = m_IndexByName.find(dependency);
            if (found == m_IndexByName.end()) throw BundleError("The manifest lacks the bundle " + dependency);
            // A dependency listed twice by one entry counts twice here and is taken off twice
            // below, so the count still comes to 0.
            ++dependents[found->second];
        }
    }

    std::vector<std::size_t> peeled;
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        if (dependents[i] == 0) peeled.push_back(i);
    }
    // The list grows while it is walked, hence the index. If a needs b, b needs c and c needs b,
    // the counts are 0, 2 and 1: peeling a leaves b at 1, so 1 of 3 is peeled and the manifest is
    // refused.
    for (std::size_t next = 0; next < peeled.size(); ++next) {
        for (const std::string& dependency : m_Entries[peeled[next]].m_Dependencies) {
            const std::size_t index = m_IndexByName.at(dependency);
            if (--dependents[index] == 0) peeled.push_back(index);
        }
    }
    if (peeled.size() < m_Entries.size()) throw BundleError("The manifest has a dependency cycle");
}

}  // namespace ebrin
