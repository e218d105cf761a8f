#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace ebrin {

/// Identifies the bytes of a bundle: 128 bits of their SHA-256, in hexadecimal.
std::string BundleHash(std::string_view bytes);

/// What a content host serves: every bundle, with its hash and the bundles it needs open.
class BundleManifest : public Asset {
public:
    /// Its path inside the manifest bundle.
    static constexpr char kAssetPath[] = "Manifest";

    struct Entry {
        std::string m_Name;
        std::string m_Hash;
        std::vector<std::string> m_Dependencies;
    };

    /// Throws BundleError for a name that leads out of the cache, a bad hash, an unknown dependency or a cycle.
    explicit BundleManifest(std::vector<Entry> entries);

    static BundleManifest Parse(std::string_view text);
    std::string ToText() const;

    std::vector<std::string> BundleNames() const;

    /// Direct and indirect ones, in manifest order. None for an unknown name.
    std::vector<std::string> AllDependencies(std::string_view name) const;

    /// Empty for an unknown name.
    std::string HashOf(std::string_view name) const;

private:
    void RefuseCycles() const;

    std::vector<Entry> m_Entries;
    std::map<std::string, std::size_t, std::less<>> m_IndexByName;
};

}  // namespace ebrin
