/*
 * Writes and reads bundles, which are zip archives with a text entry for the index and an entry
 * for each asset that has bytes. Opening one checks the name and declared size of each entry
 * before any is inflated, then parses the index into m_Index. Later reads find an entry by the
 * asset's path and take m_Mutex, since they share one zip handle. Writing builds the index beside
 * the entries and collects the finished archive from the memory source it was opened on.
 */
#include "engine/content/BundleArchive.h"

#include <array>
#include <optional>

#include <fmt/core.h>
#include <zip.h>

#include "engine/core/Strings.h"

namespace ebrin {
namespace {

constexpr char kIndexEntry[] = "index";
constexpr char kAssetEntryPrefix[] = "assets/";
constexpr std::string_view kIndexHeader = "ebrin bundle 1\n";
constexpr std::size_t kIndexColumns = 4;
// A DOS date holds the day in its low five bits, the month above them and the years since 1980
// above those, so this is 1 January 1980. A fixed date keeps the clock out of the written bytes.
constexpr zip_uint16_t kDosEpochDate = (1 << 5) | 1;
// HoldsTheSame compares compressed bytes, so bundles written at different levels could hold equal
// assets that do not match.
constexpr zip_uint32_t kDeflateLevel = 6;

using ZipSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

ZipSource ZipSourceOf(std::string_view bytes) {
    // The bytes are neither copied nor freed: they must outlive whatever reads the source.
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

ZipSource ZipSourceOfFile(const std::filesystem::path& file) {
    return {zip_source_file_create(file.c_str(), 0, -1, nullptr), zip_source_free};
}

/// The archive takes a reference of its own to the source.
std::unique_ptr<zip, void (*)(zip*)> OpenZip(const ZipSource& source, int flags) {
    zip* archive = source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr;
    if (!archive) throw BundleError("The file is not a bundle");
    // A successful open takes over the caller's reference, while ZipSource still frees one when it
    // goes. The extra one also lets Write read the output after the archive is closed.
    zip_source_keep(source.get());
    return {archive, zip_discard};
}

void AddZipEntry(zip* archive, const std::string& name, std::string_view bytes) {
    if (bytes.size() > BundleArchive::kMaxEntrySize) throw BundleError(name + " is too large for a bundle");
    // libzip reads these bytes only when the archive is closed, so the caller must keep them until
    // then.
    ZipSource source = ZipSourceOf(bytes);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) throw BundleError(fmt::format("{}: {}", name, zip_strerror(archive)));
    static_cast<void>(source.release());  // the archive owns it now
    zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kDeflateLevel);
    zip_file_set_dostime(archive, index, 0, kDosEpochDate, 0);
}

/// Nothing for a line of another number of columns. Spares a list for each of thousands of lines.
std::optional<std::array<std::string_view, kIndexColumns>> ColumnsOf(std::string_view line) {
    // With three tabs the loop takes three columns and what is left is the fourth, which may be
    // empty. A fourth tab is refused below.
    std::array<std::string_view, kIndexColumns> columns;
    for (std::size_t column = 0; column + 1 < kIndexColumns; ++column) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return std::nullopt;
        columns[column] = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    if (line.find('\t') != std::string_view::npos) return std::nullopt;
    columns.back() = line;
    return columns;
}

std::string ReadZipSource(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) < 0 || zip_source_open(source) < 0) throw BundleError("Cannot write a bundle");
    std::string bytes(stat.size, '\0');
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

}  // namespace

std::string BundleArchive::Write(std::span<const PackedAsset> assets) {
    const ZipSource output = ZipSourceOf({});
    auto archive = OpenZip(output, ZIP_TRUNCATE);

    std::string index(kIndexHeader);
    for (const PackedAsset& asset : assets) {
        index += fmt::format("{}\t{}\t{:d}\t{}\n", asset.m_Path, asset.m_Kind, asset.m_Listed, asset.m_Details);
        // An asset without bytes gets no entry, and reads back as empty because Inflate gives an
        // empty string for a name it cannot find.
        if (!asset.m_Bytes.empty()) AddZipEntry(archive.get(), kAssetEntryPrefix + asset.m_Path, asset.m_Bytes);
    }
    AddZipEntry(archive.get(), kIndexEntry, index);

    if (zip_close(archive.get()) < 0) throw BundleError(zip_strerror(archive.get()));
    static_cast<void>(archive.release());  // closing freed it
    return ReadZipSource(output.get());
}

BundleArchive::BundleArchive(std::string bytes)
    : m_Bytes(std::move(bytes)), m_Zip(OpenZip(ZipSourceOf(m_Bytes), ZIP_RDONLY)) {
    // Must come before ReadIndex, which already inflates an entry at its declared size.
    CheckEntries();
    ReadIndex();
}

BundleArchive::BundleArchive(const std::filesystem::path& file) : m_Zip(OpenZip(ZipSourceOfFile(file), ZIP_RDONLY)) {
    CheckEntries();
    ReadIndex();
}

std::shared_ptr<const BundleArchive> BundleArchive::FromFile(const std::filesystem::path& file) {
    return std::shared_ptr<const BundleArchive>(new BundleArchive(file));
}

std::string BundleArchive::EntryOf(const IndexEntry& indexed) {
    return kAssetEntryPrefix + std::string(indexed.m_Path);
}

PackedAsset BundleArchive::Read(const IndexEntry& indexed) const {
    return indexed.WithBytes(Inflate(EntryOf(indexed)));
}

std::string BundleArchive::ReadStart(const IndexEntry& indexed, std::uint64_t length) const {
    return Inflate(EntryOf(indexed), length);
}

bool BundleArchive::HoldsTheSame(const IndexEntry& indexed, const BundleArchive& other) const {
    const std::string entry = EntryOf(indexed);
    const std::string mine = Compressed(entry);
    // An entry that is missing or cannot be read comes back empty, and then the answer is false
    // even if the other one is empty too.
    return !mine.empty() && mine == other.Compressed(entry);
}

void BundleArchive::CheckEntries() const {
    std::uint64_t total = 0;
    for (zip_int64_t i = 0, count = zip_get_num_entries(m_Zip.get(), 0); i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(m_Zip.get(), i, 0, &stat) < 0) throw BundleError(zip_strerror(m_Zip.get()));
        if (!IsContainedPath(stat.name)) throw BundleError("An entry of the bundle leads out of it");
        total += stat.size;
        if (stat.size > kMaxEntrySize || total > kMaxTotalSize) throw BundleError("The bundle is too large");
    }
}

void BundleArchive::ReadIndex() {
    m_IndexText = Inflate(kIndexEntry);
    // A zip without an index entry ends here too, as its text is empty.
    if (!m_IndexText.starts_with(kIndexHeader)) throw BundleError("The file is not a bundle of this version");

    for (const std::string_view line : Split(std::string_view(m_IndexText).substr(kIndexHeader.size()), '\n')) {
        if (line.empty()) continue;
        const auto columns = ColumnsOf(line);
        if (!columns || !IsContainedPath((*columns)[0])) throw BundleError("The index of the bundle is malformed");
        const auto& [path, kind, listed, details] = *columns;
        m_Index.emplace_back(path, kind, details, listed == "1");
    }
}

std::string BundleArchive::Inflate(const std::string& entry, std::uint64_t most) const {
    const std::scoped_lock lock(m_Mutex);
    zip_stat_t stat;
    if (zip_stat(m_Zip.get(), entry.c_str(), 0, &stat) < 0) return {};

    // The declared size has been bounded. One byte more shows an entry that goes on past it, and has the checksum read.
    const bool isWhole = stat.size <= most;
    // Asked for 24 bytes, an entry of 10 is whole and is read to its end, while one of 1000 gives
    // its first 24 and its checksum is not verified.
    std::string bytes(isWhole ? stat.size : most, '\0');
    char excess = 0;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_Zip.get(), stat.index, 0),
                                                                  zip_fclose);
    // For a whole entry the second read must give 0: more data gives 1, and a bad checksum gives
    // -1.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        (isWhole && zip_fread(file.get(), &excess, 1) != 0)) {
        throw BundleError(fmt::format("The entry {} of the bundle is damaged", entry));
    }
    return bytes;
}

std::string BundleArchive::Compressed(const std::string& entry) const {
    // Held for this archive alone and released on return, so HoldsTheSame never holds two locks,
    // and two bundles may be compared both ways at once.
    const std::scoped_lock lock(m_Mutex);
    zip_stat_t stat;
    if (zip_stat(m_Zip.get(), entry.c_str(), 0, &stat) < 0) return {};

    std::string bytes(stat.comp_size, '\0');
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(m_Zip.get(), stat.index, ZIP_FL_COMPRESSED), zip_fclose);
    // Damage is for the entry's own reader to report.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return {};
    return bytes;
}

}  // namespace ebrin
