#pragma once

#include <filesystem>

namespace ebrin::pack {

struct PackOptions {
    std::filesystem::path m_Sources;
    /// Becomes the root of a content host.
    std::filesystem::path m_Served;
    /// Receives what ships beside the program.
    std::filesystem::path m_Packaged;
    std::filesystem::path m_Cache;
    /// The packer's own sources, if known. When they change, cached results are not used.
    std::filesystem::path m_ToolSources;
};

struct PackSummary {
    std::size_t m_Assets = 0;
    std::size_t m_Bundles = 0;
    int m_ChangedBundles = 0;
};

/// The same sources always give the same bytes. Throws the mistakes it finds, one a line, before it writes any bundle.
PackSummary Pack(const PackOptions& options);

}  // namespace ebrin::pack
