/*
 * Packs JSON as data assets: an object becomes one asset at the import's own path, an array one
 * for each entry, with the entry's name added to that path. Both ways end in AddDataAsset.
 */
#include "pack/Import.h"
#include "pack/importers/Json.h"

namespace ebrin::pack {
namespace {

void ApplyPalette(Json& value, Import& import) {
    if (value.is_structured()) {
        for (Json& child : value) ApplyPalette(child, import);
    } else if (value.is_string() && value.get_ref<std::string&>().starts_with('$')) {
        value = import.Colors().Apply(value.get_ref<std::string&>());
    }
}

void AddDataAsset(Import& import, std::string path, Json& fields) {
    if (!fields.is_object()) throw std::runtime_error("a data asset is a JSON object");
    // emplace leaves a key that is there alone, so an asset's own "type" wins over the folder's.
    if (const std::string type = import.FolderSettings().Text("type"); !type.empty()) fields.emplace("type", type);
    ApplyPalette(fields, import);
    import.AddData(std::move(path), fields.dump());
}

void ImportData(Import& import) {
    Json data = ParseJson(import.Text(), import.File());
    if (!data.is_array()) return AddDataAsset(import, import.AssetPath(), data);

    for (Json& entry : data) {
        if (!entry.contains("name")) throw std::runtime_error("each asset of an array needs a \"name\"");
        const std::string name = entry["name"];
        // The name lives on in the path only, not among the fields.
        entry.erase("name");
        AddDataAsset(import, import.AssetPath() + "/" + name, entry);
    }
}

REGISTER_IMPORTER(".json", ImportData);

}  // namespace
}  // namespace ebrin::pack
