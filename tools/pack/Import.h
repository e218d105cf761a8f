#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/PackedAsset.h"
#include "engine/core/Macros.h"
#include "engine/render/Bitmap.h"
#include "pack/Palette.h"
#include "pack/Settings.h"
#include "pack/art/SpriteSettings.h"

/// Gives the sources whose name has that ending to a `void(Import&)`. Of several endings the longest wins.
#define REGISTER_IMPORTER(ending, ...) EBRIN_AT_START_UP(::ebrin::pack::RegisterImporter(ending, __VA_ARGS__))

namespace ebrin::pack {

class SourceTree;

/// One source file on its way to becoming assets. An importer may run on any thread, and is not run again while
/// nothing that it looked at through this class has changed.
class Import {
public:
    Import(const SourceTree& sources, std::string file, std::string_view ending);

    /// From the content folder: "icons/bag.svg".
    const std::string& File() const { return m_File; }
    /// "icons/bag"
    const std::string& AssetPath() const { return m_AssetPath; }
    const std::string& Text() const;
    const Settings& FolderSettings() const { return m_Settings; }
    const Palette& Colors();

    /// Another file of the content folder. Throws when there is none.
    const std::string& Read(const std::string& file);

    /// The files whose path begins so. Implies RunEveryTime.
    std::vector<std::string> FilesUnder(const std::string& prefix);

    /// Reads a file that becomes a part of this one, and so need not hold up alone. Implies RunEveryTime.
    const std::string& Include(const std::string& file);

    void Add(PackedAsset asset);
    void AddSprite(std::string path, const Bitmap& picture, const SpriteSettings& settings);
    /// A data asset: a JSON object with its "type".
    void AddData(std::string path, std::string json);

    /// For an importer that also depends on something outside the content folder and the packer.
    void RunEveryTime() { m_MayBeCached = false; }

    [[noreturn]] void Fail(int line, std::string_view message) const;

    std::vector<PackedAsset> TakeAssets() { return std::move(m_Assets); }
    const std::vector<std::string>& FilesRead() const { return m_FilesRead; }
    const std::vector<std::string>& FilesIncluded() const { return m_FilesIncluded; }
    bool MayBeCached() const { return m_MayBeCached; }

private:
    void NoteRead(const std::string& file);

    const SourceTree& m_Sources;
    std::string m_File;
    std::string m_AssetPath;
    Settings m_Settings;
    std::vector<PackedAsset> m_Assets;
    std::vector<std::string> m_FilesRead;
    std::vector<std::string> m_FilesIncluded;
    bool m_MayBeCached = true;
};

using Importer = void (*)(Import&);

void RegisterImporter(std::string ending, Importer importer);

/// The ending and the importer for a file, or null.
const std::pair<const std::string, Importer>* FindImporter(std::string_view file);

}  // namespace ebrin::pack
