#include "engine/platform/Folders.h"

#include <cstdlib>
#include <optional>

#include <pwd.h>
#include <unistd.h>

namespace ebrin {
namespace {

// Outlives a process reset, so that nothing which saves late can stray into the user's own folder.
std::filesystem::path chosenDataFolder;

/// XDG asks that a relative path in one of its variables be ignored.
std::optional<std::filesystem::path> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/') return std::nullopt;
    return value;
}

std::filesystem::path HomeFolder() {
    if (const auto home = FolderFromEnvironment("HOME")) return *home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : std::filesystem::current_path();
}

}  // namespace

std::filesystem::path Folders::Data() {
    if (!chosenDataFolder.empty()) return chosenDataFolder;
    return FolderFromEnvironment("XDG_DATA_HOME").value_or(HomeFolder() / ".local/share") / "vaults-of-ebrin";
}

void Folders::SetData(const std::filesystem::path& folder) {
    chosenDataFolder = folder.empty() ? folder : std::filesystem::absolute(folder);
}

std::filesystem::path Folders::Program() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path Folders::Temporary() {
    return FolderFromEnvironment("TMPDIR").value_or("/tmp");
}

}  // namespace ebrin
