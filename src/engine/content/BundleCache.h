#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Downloaded bundles, kept in the data folder by name and hash. A failing disk only costs another download.
namespace ebrin::BundleCache {

/// A copy by bundle name and hash.
struct Copy {
    std::string m_Name;
    std::string m_Hash;
};

std::filesystem::path Folder();

/// Where the copy of that name and hash is kept.
std::filesystem::path FileOf(std::string_view name, std::string_view hash);

/// The file of that version, or nothing when it is not there or no longer has that hash. Takes the answer of a check
/// ahead of that copy, waiting for it where it is not in yet.
std::optional<std::filesystem::path> Find(std::string_view name, std::string_view hash);

/// Checks those of the copies that are stored, one after another on a thread of its own, for Find to take.
void CheckAhead(const std::vector<Copy>& copies);

/// Says that a stored copy was opened, for Opened.
void NoteOpened(std::string_view name, std::string_view hash);

/// The stored copies opened so far, each once, in the order in which they were first opened.
std::vector<Copy> Opened();

/// Whether a copy of that name and hash is stored, without reading it to see that it still has that hash.
bool Holds(std::string_view name, std::string_view hash);

/// Takes the place of every other version of that bundle. Gives the file, or nothing when it cannot be written.
std::optional<std::filesystem::path> Store(std::string_view name, std::string_view hash, std::string_view bytes);

}  // namespace ebrin::BundleCache
