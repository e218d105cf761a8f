/*
 * Keeps downloaded bundles on disk as a folder for each name with a file for each hash, so the
 * path itself says which bytes to expect. Store writes a file there, Holds only looks whether it
 * exists, and Find gives it out once its bytes have been hashed. CheckAhead does that hashing
 * early on another thread and leaves futures in a shared map, from which a later Find takes its
 * answer. That map, the running checks and the list behind Opened are guarded by one mutex, which
 * is never held while a file is hashed.
 */
#include "engine/content/BundleCache.h"

#include <algorithm>
#include <exception>
#include <future>
#include <map>
#include <mutex>
#include <utility>

#include "engine/content/BundleManifest.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

namespace ebrin::BundleCache {
namespace {

/// Find runs on worker threads.
struct Checks {
    std::mutex m_Mutex;
    /// By file, until Find takes them.
    std::map<std::filesystem::path, std::shared_future<bool>> m_Ahead;
    // Kept because the future of std::async waits for its thread when destroyed: if CheckAhead
    // dropped it, CheckAhead would block until every copy was hashed.
    std::vector<std::future<void>> m_Checking;
    std::vector<Copy> m_Opened;
};

Checks& TheChecks() {
    static Checks checks;
    return checks;
}

void ForgetChecks() {
    Checks& checks = TheChecks();
    // The wait comes first so that no check is still reading files or logging after the reset. The
    // checks answer through their promises and never take the mutex.
    for (std::future<void>& checking : checks.m_Checking) checking.wait();
    const std::lock_guard lock(checks.m_Mutex);
    checks.m_Ahead.clear();
    checks.m_Checking.clear();
    checks.m_Opened.clear();
}

ON_PROCESS_RESET(ForgetChecks());

// False without a warning when Files::Read gives nothing. Damage and system errors are logged and
// count as not sound, so the caller can download again.
bool IsSound(const std::filesystem::path& file, std::string_view name, std::string_view hash) {
    try {
        const auto bytes = Files::Read(file);
        if (!bytes) return false;
        if (BundleHash(*bytes) == hash) return true;
        Log::Warning("The cached copy of {} is damaged", name);
    } catch (const std::system_error& fault) {
        Log::Warning("Cannot read the cached copy of {}: {}", name, fault.what());
    }
    return false;
}

/// Of the check ahead of that file, where one was started and not taken yet.
std::shared_future<bool> TakeCheck(const std::filesystem::path& file) {
    Checks& checks = TheChecks();
    const std::lock_guard lock(checks.m_Mutex);
    const auto ahead = checks.m_Ahead.find(file);
    if (ahead == checks.m_Ahead.end()) return {};
    std::shared_future<bool> answer = std::move(ahead->second);
    // An answer serves one Find only. The next Find hashes the file again, and CheckAhead may
    // start a new check for it.
    checks.m_Ahead.erase(ahead);
    return answer;
}

}  // namespace

std::filesystem::path Folder() {
    return Folders::Data() / "bundles";
}

// The parts are joined as given, so a name with slashes makes nested folders. BundleRequest passes
// both through IsContainedPath before it comes here.
std::filesystem::path FileOf(std::string_view name, std::string_view hash) {
    return Folder() / name / hash;
}

std::optional<std::filesystem::path> Find(std::string_view name, std::string_view hash) {
    const std::filesystem::path file = FileOf(name, hash);
    const std::shared_future<bool> ahead = TakeCheck(file);
    // An invalid future means that no check was started. Waiting in get happens after TakeCheck
    // has released the mutex, and get throws again whatever the check threw.
    if (ahead.valid() ? ahead.get() : IsSound(file, name, hash)) return file;
    return std::nullopt;
}

void CheckAhead(const std::vector<Copy>& copies) {
    std::vector<std::pair<Copy, std::promise<bool>>> checked;
    Checks& checks = TheChecks();
    const std::lock_guard lock(checks.m_Mutex);
    for (const Copy& copy : copies) {
        if (!Holds(copy.m_Name, copy.m_Hash)) continue;
        // The empty future reserves the place, so a copy listed twice, or one whose answer is not
        // taken yet, is checked once. It is filled under the same lock, so Find cannot see it
        // empty.
        const auto [ahead, isNew] = checks.m_Ahead.try_emplace(FileOf(copy.m_Name, copy.m_Hash));
        if (!isNew) continue;
        ahead->second = checked.emplace_back(copy, std::promise<bool>()).second.get_future().share();
    }
    if (checked.empty()) return;
    checks.m_Checking.push_back(std::async(std::launch::async, [checked = std::move(checked)]() mutable {
        for (auto& [copy, answer] : checked) {
            try {
                answer.set_value(IsSound(FileOf(copy.m_Name, copy.m_Hash), copy.m_Name, copy.m_Hash));
            } catch (...) {
                // Hands the failure to the Find that takes this answer, and lets the loop go on to
                // the remaining copies.
                answer.set_exception(std::current_exception());
            }
        }
    }));
}

void NoteOpened(std::string_view name, std::string_view hash) {
    Checks& checks = TheChecks();
    const std::lock_guard lock(checks.m_Mutex);
    const auto isThat = [&](const Copy& copy) { return copy.m_Name == name && copy.m_Hash == hash; };
    if (std::ranges::none_of(checks.m_Opened, isThat))
        checks.m_Opened.push_back({std::string(name), std::string(hash)});
}

std::vector<Copy> Opened() {
    Checks& checks = TheChecks();
    const std::lock_guard lock(checks.m_Mutex);
    return checks.m_Opened;
}

bool Holds(std::string_view name, std::string_view hash) {
    // With an error code, a path that cannot be examined counts as not stored instead of throwing.
    std::error_code unreadable;
    return std::filesystem::is_regular_file(FileOf(name, hash), unreadable);
}

std::optional<std::filesystem::path> Store(std::string_view name, std::string_view hash, std::string_view bytes) {
    const std::filesystem::path file = FileOf(name, hash);
    try {
        // Every read checks the hash, so there is no need to wait for the disk.
        Files::Write(file, bytes, {.m_Durable = false});
        // Older versions go only after the new file is written, so a write that throws leaves them
        // in place. Folders are passed over: that of a bundle "maps/cave" lies inside that of
        // "maps".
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
