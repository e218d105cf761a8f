#pragma once

#include <filesystem>

namespace ebrin::Folders {

/// Where preferences, cache files and downloads are kept: "vaults-of-ebrin" in the user's XDG data folder, unless set.
/// It does not exist until something is written to it.
std::filesystem::path Data();
void SetData(const std::filesystem::path& folder);

/// The folder that holds the running program.
std::filesystem::path Program();

std::filesystem::path Temporary();

}  // namespace ebrin::Folders
