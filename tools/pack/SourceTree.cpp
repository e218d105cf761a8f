/*
 * Loads a folder into a map once and serves lookups from memory. The palette is built from that
 * map, so m_Files must stay declared before m_Palette.
 */
#include "pack/SourceTree.h"

#include "engine/platform/Files.h"

namespace ebrin::pack {

std::map<std::string, std::string> ReadFolder(const std::filesystem::path& folder) {
    // Joining with an empty name ends the folder in a separator, so "art" cuts 4 characters and
    // "art/ui/a.svg" becomes "ui/a.svg".
    const std::size_t prefixLength = (folder / "").native().size();
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        files[entry.path().native().substr(prefixLength)] = Files::Read(entry.path()).value_or("");
    }
    return files;
}

SourceTree::SourceTree(const std::filesystem::path& folder)
    : m_Files(ReadFolder(folder)), m_Palette(Find(Palette::kFile) ? *Find(Palette::kFile) : "") {}

const std::string* SourceTree::Find(const std::string& path) const {
    const auto found = m_Files.find(path);
    return found == m_Files.end() ? nullptr : &found->second;
}

Settings SourceTree::SettingsFor(const std::string& path) const {
    Settings settings;
    std::size_t folderLength = 0;
    do {
        const std::string file = path.substr(0, folderLength) + kFolderSettingsFile;
        if (const std::string* text = Find(file)) settings.Read(*text, file);
        // For "ui/icons/a.svg" the lengths are 0, 3 and 9, outermost folder first. Then find gives
        // npos, and adding 1 wraps it to 0, which ends the loop.
        folderLength = path.find('/', folderLength) + 1;
    } while (folderLength != 0);
    return settings;
}

}  // namespace ebrin::pack
