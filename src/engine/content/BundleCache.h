#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Downloaded bundles, kept in the data folder by name and hash. A failing disk only costs another download.
namespace ebrin::BundleCache {

std::filesystem::path Folder();

/// Where the copy of that name and hash is kept.
std::filesystem::path FileOf(std::string_view name, std::string_view hash);

/// The file of that version, or nothing when it is not there or no longer has that hash.
std::optional<std::filesystem::path> Find(std::string_view name, std::string_view hash);

/// Whether a copy of that name and hash is stored, without reading it to see that it still has that hash.
bool Holds(std::string_view name, std::string_view hash);

/// Takes the place of every other version of that bundle. Gives the file, or nothing when it cannot be written.
std::optional<std::filesystem::path> Store(std::string_view name, std::string_view hash, std::string_view bytes);

}  // namespace ebrin::BundleCache
