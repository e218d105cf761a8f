#include "engine/content/BundleCache.h"

#include "engine/content/BundleManifest.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

namespace ebrin::BundleCache {

std::filesystem::path Folder() {
    return Folders::Data() / "bundles";
}

std::filesystem::path FileOf(std::string_view name, std::string_view hash) {
    return Folder() / name / hash;
}

std::optional<std::filesystem::path> Find(std::string_view name, std::string_view hash) {
    const std::filesystem::path file = FileOf(name, hash);
    try {
        const auto bytes = Files::Read(file);
        if (!bytes) return std::nullopt;
        if (BundleHash(*bytes) == hash) return file;
        Log::Warning("The cached copy of {} is damaged", name);
    } catch (const std::system_error& fault) {
        Log::Warning("Cannot read the cached copy of {}: {}", name, fault.what());
    }
    return std::nullopt;
}

bool Holds(std::string_view name, std::string_view hash) {
    std::error_code unreadable;
    return std::filesystem::is_regular_file(FileOf(name, hash), unreadable);
}

std::optional<std::filesystem::path> Store(std::string_view name, std::string_view hash, std::string_view bytes) {
    const std::filesystem::path file = FileOf(name, hash);
    try {
        // Every read checks the hash, so there is no need to wait for the disk.
        Files::Write(file, bytes, {.m_Durable = false});
        for (const auto& version : std::filesystem::directory_iterator(Folder() / name)) {
            if (version.is_regular_file() && version.path().filename() != hash) std::filesystem::remove(version);
        }
        return file;
    } catch (const std::system_error& fault) {
        Log::Warning("Cannot cache {}: {}", name, fault.what());
    }
    return std::nullopt;
}

}  // namespace ebrin::BundleCache
