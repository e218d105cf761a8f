#pragma once

#include <filesystem>

namespace ebrin {

/// The cached bundles that an earlier run opened before its first window showed, by name and hash, so that this run
/// starts checking each copy at once, on a thread of its own, rather than when it is opened. A stale or missing list
/// costs only time: a copy that the check ahead did not cover is checked when it is opened.
class ForeseenBundles {
public:
    /// Reads the list and starts the checks.
    explicit ForeseenBundles(std::filesystem::path file);

    /// Replaces the list with the cached bundles opened so far.
    void Remember() const;

private:
    std::filesystem::path m_File;
};

}  // namespace ebrin
