#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/content/PackedAsset.h"

struct zip;

namespace ebrin {

/// The file format of a bundle: a zip archive holding an index, and an entry for each asset that has bytes.
/// Everything here throws BundleError on bad input, and may be used from any thread.
class BundleArchive {
public:
    static constexpr std::uint64_t kMaxEntrySize = 64 << 20;
    static constexpr std::uint64_t kMaxTotalSize = 1 << 30;

    /// The same assets always give the same bytes.
    static std::string Write(std::span<const PackedAsset> assets);

    explicit BundleArchive(std::string bytes);

    /// Reads the file as its entries are wanted rather than holding it, and keeps it open: a file that is replaced
    /// or removed meanwhile is still read as it was. A damaged entry throws when it is read.
    static std::shared_ptr<const BundleArchive> FromFile(const std::filesystem::path& file);

    /// The assets in the order they were written, without their bytes.
    const std::vector<IndexEntry>& Index() const { return m_Index; }

    /// An asset of the index, with its bytes.
    PackedAsset Read(const IndexEntry& indexed) const;

    /// The first `length` bytes of an asset of the index, or all when it has fewer. Their checksum is not read.
    std::string ReadStart(const IndexEntry& indexed, std::uint64_t length) const;

    /// Whether `other` holds the very bytes of that asset, told from their compressed entries, which the same bytes
    /// always make. Cheaper than inflating either, and false where either cannot be read.
    bool HoldsTheSame(const IndexEntry& indexed, const BundleArchive& other) const;

private:
    friend class BundleEntryReader;

    explicit BundleArchive(const std::filesystem::path& file);

    /// The name of an asset's entry.
    static std::string EntryOf(const IndexEntry& indexed);

    void CheckEntries() const;
    std::string Compressed(const std::string& entry) const;
    void ReadIndex();
    std::string Inflate(const std::string& entry, std::uint64_t most = kMaxEntrySize) const;

    /// Empty when it reads a file.
    std::string m_Bytes;
    std::unique_ptr<zip, void (*)(zip*)> m_Zip;
    /// What the entries of the index read from.
    std::string m_IndexText;
    std::vector<IndexEntry> m_Index;
    mutable std::mutex m_Mutex;
};

}  // namespace ebrin
