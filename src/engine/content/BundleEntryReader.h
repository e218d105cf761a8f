#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/content/BundleArchive.h"

struct zip_file;

namespace ebrin {

/// Reads an asset's entry of a bundle from any offset on, inflating it as it goes rather than holding its bytes, for
/// what is read a little at a time, such as music as it plays. Reading on goes on from where it is; going back starts
/// the entry again. Beside the archive's other readers, from one thread at a time.
class BundleEntryReader {
public:
    /// Throws BundleError where the archive has no entry for the asset.
    BundleEntryReader(std::shared_ptr<const BundleArchive> archive, const IndexEntry& indexed);
    BundleEntryReader(const BundleEntryReader&) = delete;
    ~BundleEntryReader();

    /// Inflated.
    std::uint64_t Size() const { return m_Size; }

    /// Fills `bytes` from `offset` on, as far as the entry goes, and gives how many it filled. Throws BundleError where
    /// the entry is damaged.
    std::size_t ReadAt(std::uint64_t offset, std::span<char> bytes);

private:
    /// Reads on from m_Position. The archive's lock must be held.
    std::size_t ReadOn(std::span<char> bytes);

    std::shared_ptr<const BundleArchive> m_Archive;
    std::string m_Entry;
    std::uint64_t m_Index = 0;
    std::uint64_t m_Size = 0;
    std::unique_ptr<zip_file, int (*)(zip_file*)> m_File;
    std::uint64_t m_Position = 0;
};

}  // namespace ebrin
