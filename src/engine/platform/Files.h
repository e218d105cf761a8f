#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, from any thread. A string holds any bytes here, not only text.
namespace ebrin::Files {

struct WriteOptions {
    bool m_OwnerOnly = false;
    /// Waits until the bytes have reached the disk, which may take longer than a frame.
    bool m_Durable = true;
};

/// Nothing when there is no such file. Throws std::system_error when there is one and it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file in one step, so that a reader finds the old bytes or the new ones and never a part. Makes the
/// folders that are missing. Throws std::system_error, and then leaves the old file as it was.
void Write(const std::filesystem::path& path, std::string_view bytes, WriteOptions options = {});

}  // namespace ebrin::Files
