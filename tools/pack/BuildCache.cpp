/*
 * Keeps each result as a file in one folder, named by its key. Looking a result up also renews its
 * file time, which pruning then goes by.
 */
#include "pack/BuildCache.h"

#include "engine/content/BundleManifest.h"
#include "engine/platform/Files.h"

namespace ebrin::pack {
namespace {

using FileClock = std::filesystem::file_time_type::clock;

constexpr std::chrono::hours kUnusedResultLife{24};

}  // namespace

BuildCache::BuildCache(std::filesystem::path folder, std::string toolVersion)
    : m_Folder(std::move(folder)), m_ToolVersion(std::move(toolVersion)) {
    std::filesystem::create_directories(m_Folder);
}

std::string BuildCache::KeyOf(std::string_view inputs) const {
    return BundleHash(m_ToolVersion + BundleHash(inputs));
}

std::optional<std::string> BuildCache::Find(const std::string& key) const {
    std::error_code absent;
    // A missing file only sets `absent`, and the read below decides what is returned.
    std::filesystem::last_write_time(m_Folder / key, FileClock::now(), absent);
    return Files::Read(m_Folder / key);
}

void BuildCache::Store(const std::string& key, std::string_view result) const {
    Files::Write(m_Folder / key, result, {.m_Durable = false});
}

void BuildCache::Prune() const {
    const auto oldest = FileClock::now() - kUnusedResultLife;
    // Files whose names differ in length from a key are left alone, however old.
    const std::size_t keyLength = KeyOf({}).size();
    std::error_code goneMeanwhile;
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder)) {
        // If another process removes the file first, the time reads as the minimum and the removal
        // does nothing.
        if (entry.last_write_time(goneMeanwhile) < oldest && entry.path().filename().native().size() == keyLength) {
            std::filesystem::remove(entry, goneMeanwhile);
        }
    }
}

}  // namespace ebrin::pack
