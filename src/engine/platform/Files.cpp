/*
 * Reads and replaces whole files through POSIX descriptors that OpenFile closes. Write fills a
 * draft beside the target and renames it into place only after every byte is written. Failures are
 * reported through errno, so nothing that could change it may come between a failed call and the
 * line that reads it.
 */
#include "engine/platform/Files.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ebrin {
namespace {

constexpr mode_t kOwnerOnlyMode = 0600;
// The process's umask narrows this further.
constexpr mode_t kOrdinaryMode = 0666;
constexpr std::size_t kReadChunkSize = std::size_t{64} * 1024;

class OpenFile {
public:
    // O_CLOEXEC keeps the descriptor from programs that this process starts. A failed open leaves
    // -1 here and its reason in errno.
    OpenFile(const std::filesystem::path& path, int flags, mode_t mode = 0)
        : m_Descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) close(m_Descriptor);
    }

    bool IsOpen() const { return m_Descriptor >= 0; }
    bool Flush() const { return fsync(m_Descriptor) == 0; }

    bool ReadAll(std::string& bytes) const {
        // Growing by doubling would leave up to half of a large file's room unused for as long as it is kept.
        struct stat status {};
        // Only a hint: files under /proc report size 0 and still have content, so the loop goes on
        // until read returns 0.
        if (fstat(m_Descriptor, &status) == 0 && S_ISREG(status.st_mode)) bytes.reserve(status.st_size);
        std::array<char, kReadChunkSize> chunk;
        while (const ssize_t count = read(m_Descriptor, chunk.data(), chunk.size())) {
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
        }
        return true;
    }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // May take only a part: if 4 of 10 bytes go out, the next round offers the other 6.
            const ssize_t count = write(m_Descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int m_Descriptor;
};

std::system_error FileError(int code, std::string_view action, const std::filesystem::path& path) {
    return {code, std::generic_category(), fmt::format("Cannot {} {}", action, path.string())};
}

/// A name beside `path` that no other thread or running process uses.
std::filesystem::path DraftPath(const std::filesystem::path& path) {
    static std::atomic<unsigned> drafts = 0;
    // The process id separates processes and the counter separates threads. Staying in the same
    // folder keeps the draft on the target's file system, which rename needs.
    return fmt::format("{}.{}-{}.draft", path.string(), getpid(), drafts++);
}

}  // namespace

std::optional<std::string> Files::Read(const std::filesystem::path& path) {
    const OpenFile file(path, O_RDONLY);
    // Other failures, such as a lack of permission, go on to the throw below.
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    std::string bytes;
    if (!file.IsOpen() || !file.ReadAll(bytes)) throw FileError(errno, "read", path);
    return bytes;
}

void Files::Write(const std::filesystem::path& path, std::string_view bytes, WriteOptions options) {
    // A bare file name has no parent to create.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path draftPath = DraftPath(path);
    unlink(draftPath.c_str());  // A crashed process may have had our id.
    // O_EXCL refuses a name that already exists. The mode is set at creation, so an owner-only
    // file is at no moment open to others.
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_EXCL, options.m_OwnerOnly ? kOwnerOnlyMode : kOrdinaryMode);
    // Flushed before the rename, so that after a power cut the name does not lead to bytes that
    // never reached the disk.
    const bool written = draft.IsOpen() && draft.WriteAll(bytes) && (!options.m_Durable || draft.Flush());
    if (written && rename(draftPath.c_str(), path.c_str()) == 0) return;

    // Saved first, since unlink may overwrite it.
    const int code = errno;
    unlink(draftPath.c_str());
    throw FileError(code, "write", path);
}

}  // namespace ebrin
