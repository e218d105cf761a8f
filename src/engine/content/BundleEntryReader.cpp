/*
 * Reads one entry of a shared archive through an open libzip handle, keeping the position it has
 * inflated to. ReadAt reopens or skips forward to reach an offset, then lets ReadOn deliver the
 * bytes. All use of libzip happens under the archive's mutex, since its readers share one zip.
 */
#include "engine/content/BundleEntryReader.h"

#include <array>

#include <zip.h>

namespace ebrin {

BundleEntryReader::BundleEntryReader(std::shared_ptr<const BundleArchive> archive, const IndexEntry& indexed)
    : m_Archive(std::move(archive)), m_Entry(BundleArchive::EntryOf(indexed)), m_File(nullptr, zip_fclose) {
    const std::scoped_lock lock(m_Archive->m_Mutex);
    zip_stat_t stat;
    if (zip_stat(m_Archive->m_Zip.get(), m_Entry.c_str(), 0, &stat) < 0)
        throw BundleError("The bundle has no entry " + m_Entry);
    m_Index = stat.index;
    m_Size = stat.size;
}

BundleEntryReader::~BundleEntryReader() {
    const std::scoped_lock lock(m_Archive->m_Mutex);
    // Closed here, while the lock is held, because members are destroyed only after the lock is
    // released.
    m_File.reset();
}

std::size_t BundleEntryReader::ReadAt(std::uint64_t offset, std::span<char> bytes) {
    const std::scoped_lock lock(m_Archive->m_Mutex);
    if (!m_File || offset < m_Position) {
        m_File.reset(zip_fopen_index(m_Archive->m_Zip.get(), m_Index, 0));
        m_Position = 0;
    }
    std::array<char, 4096> skipped;
    // Inflates and discards what lies between: from 0 to 10000 that takes pieces of 4096, 4096 and
    // 1808 bytes. An offset past the end stops at m_Size, and ReadOn then gives 0.
    for (const std::uint64_t start = std::min(offset, m_Size); m_Position < start;)
        ReadOn(std::span(skipped).first(std::min<std::uint64_t>(skipped.size(), start - m_Position)));
    return ReadOn(bytes);
}

std::size_t BundleEntryReader::ReadOn(std::span<char> bytes) {
    const std::uint64_t wanted = std::min<std::uint64_t>(bytes.size(), m_Size - std::min(m_Position, m_Size));
    if (wanted == 0) return 0;
    const zip_int64_t read = m_File ? zip_fread(m_File.get(), bytes.data(), wanted) : -1;
    m_Position += static_cast<std::uint64_t>(std::max<zip_int64_t>(read, 0));
    // Its checksum is read only once a read goes past its end.
    char excess = 0;
    if (read <= 0 || (m_Position == m_Size && zip_fread(m_File.get(), &excess, 1) != 0)) {
        // Without a handle, the next ReadAt starts the entry afresh.
        m_File.reset();
        throw BundleError("The entry " + m_Entry + " of the bundle is damaged");
    }
    return static_cast<std::size_t>(read);
}

}  // namespace ebrin
