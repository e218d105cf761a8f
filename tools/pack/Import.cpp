/*
 * Picks an importer by the ending of a file's name and serves its requests. Reads through Colors,
 * Read and Include are noted by path, while FilesUnder and Include also rule out caching. Finished
 * assets collect in the object until they are taken.
 */
#include "pack/Import.h"

#include <algorithm>

#include "pack/SourceError.h"
#include "pack/SourceTree.h"
#include "pack/art/Atlas.h"

namespace ebrin::pack {
namespace {

// Built on first use, so registrations at start-up can come in any order.
std::map<std::string, Importer, std::less<>>& Importers() {
    static std::map<std::string, Importer, std::less<>> importers;
    return importers;
}

}  // namespace

void RegisterImporter(std::string ending, Importer importer) {
    // A later importer for the same ending replaces the earlier one.
    Importers()[std::move(ending)] = importer;
}

const std::pair<const std::string, Importer>* FindImporter(std::string_view file) {
    const std::string_view name = LastPathPart(file);
    // Going from the first dot rightwards tries longer endings first: "a.b.svg" is looked up as
    // ".b.svg", then ".svg".
    for (std::size_t dot = name.find('.'); dot != std::string_view::npos; dot = name.find('.', dot + 1)) {
        if (const auto found = Importers().find(name.substr(dot)); found != Importers().end()) return &*found;
    }
    return nullptr;
}

// `file` must end with `ending`, whose length is cut off to give the asset path. The later members
// read m_File because `file` has been moved from.
Import::Import(const SourceTree& sources, std::string file, std::string_view ending)
    : m_Sources(sources),
      m_File(std::move(file)),
      m_AssetPath(m_File.substr(0, m_File.size() - ending.size())),
      m_Settings(sources.SettingsFor(m_File)) {}

const std::string& Import::Text() const {
    return *m_Sources.Find(m_File);
}

const Palette& Import::Colors() {
    NoteRead(Palette::kFile);
    return m_Sources.Colors();
}

const std::string& Import::Read(const std::string& file) {
    // Noted before the lookup, so even a missing file is on record when this throws.
    NoteRead(file);
    const std::string* text = m_Sources.Find(file);
    if (!text) throw std::runtime_error("there is no file " + file);
    return *text;
}

std::vector<std::string> Import::FilesUnder(const std::string& prefix) {
    // The list of files read could not show that a new file had appeared under the prefix.
    RunEveryTime();
    std::vector<std::string> files;
    const auto& all = m_Sources.Files();
    // The paths are sorted, so those sharing a prefix are adjacent.
    for (auto file = all.lower_bound(prefix); file != all.end() && file->first.starts_with(prefix); ++file) {
        files.push_back(file->first);
    }
    return files;
}

const std::string& Import::Include(const std::string& file) {
    RunEveryTime();
    m_FilesIncluded.push_back(file);
    return Read(file);
}

void Import::Add(PackedAsset asset) {
    if (!IsContainedPath(asset.m_Path))
        throw std::runtime_error(fmt::format("\"{}\" cannot be an asset's path", asset.m_Path));
    m_Assets.push_back(std::move(asset));
}

void Import::AddSprite(std::string path, const Bitmap& picture, const SpriteSettings& settings) {
    Add(MakeLooseSprite(std::move(path), picture, settings));
}

void Import::AddData(std::string path, std::string json) {
    Add({.m_Path = std::move(path), .m_Kind = AssetKind::kData, .m_Bytes = std::move(json), .m_Listed = true});
}

void Import::Fail(int line, std::string_view message) const {
    throw SourceError(m_File, line, message);
}

void Import::NoteRead(const std::string& file) {
    // Each file is listed once, in order of first reading.
    if (std::ranges::find(m_FilesRead, file) == m_FilesRead.end()) m_FilesRead.push_back(file);
}

}  // namespace ebrin::pack
