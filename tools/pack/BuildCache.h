#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ebrin::pack {

/// Results of earlier runs, by a hash of all that went into them. Threads and processes may share one.
class BuildCache {
public:
    /// Results made under another `toolVersion` are not found.
    BuildCache(std::filesystem::path folder, std::string toolVersion);

    std::string KeyOf(std::string_view inputs) const;
    std::optional<std::string> Find(const std::string& key) const;
    void Store(const std::string& key, std::string_view result) const;

    /// Drops the results that no run has used for a while.
    void Prune() const;

private:
    std::filesystem::path m_Folder;
    std::string m_ToolVersion;
};

}  // namespace ebrin::pack
