#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pack/Palette.h"
#include "pack/Settings.h"

namespace ebrin::pack {

/// Every file under a folder, by its path from there.
std::map<std::string, std::string> ReadFolder(const std::filesystem::path& folder);

/// The files of the content folder, read once. Any thread may look at them.
class SourceTree {
public:
    static constexpr char kFolderSettingsFile[] = "folder.cfg";

    explicit SourceTree(const std::filesystem::path& folder);

    const std::map<std::string, std::string>& Files() const { return m_Files; }

    /// Null when there is no such file.
    const std::string* Find(const std::string& path) const;

    /// Those of the file's folder, on top of those of the folders around it.
    Settings SettingsFor(const std::string& path) const;

    const Palette& Colors() const { return m_Palette; }

private:
    std::map<std::string, std::string> m_Files;
    Palette m_Palette;
};

}  // namespace ebrin::pack
