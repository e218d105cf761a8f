/*
 * Merges the JSON files of a folder into one catalogue asset. A name known to eClientStrings goes
 * to "l_Strings" under its number, others go to "m_Labels" under the name itself. Faults are
 * reported at the file and line of the name concerned.
 */
#include <set>

#include "engine/core/Enum.h"
#include "foundation/text/ClientStringKeys.h"
#include "pack/Import.h"
#include "pack/SourceError.h"
#include "pack/importers/Json.h"

namespace ebrin::pack {
namespace {

/// Gathers the files of a folder, each a JSON object of names and translations, into the one catalogue of texts.
void ImportTexts(Import& import) {
    Settings settings;
    settings.Read(import.Text(), import.File());

    // Both lists are created up front, so they are there even when empty.
    Json catalogue{{"type", "ClientScriptableString"}, {"l_Strings", Json::array()}, {"m_Labels", Json::array()}};
    const std::vector<std::string> files = import.FilesUnder(settings.Text("folder"));
    // Done for the whole list first, since a fault in one file ends the loop below early.
    for (const std::string& file : files) import.Include(file);

    // The set outlives the single file, so a name that two files share is refused.
    for (std::set<std::string> names; const std::string& file : files) {
        const std::string& source = import.Read(file);
        for (const Json entries = ParseJson(source, file); const auto& [name, translations] : entries.items()) {
            const auto refuse = [&, &name = name](std::string_view reason) {
                return SourceError(file, LineAt(source, source.find('"' + name + '"')),
                                   fmt::format("{} {}", name, reason));
            };
            if (!names.insert(name).second) throw refuse("is given twice");

            Json entry;
            try {
                entry["m_Texts"]["m_Texts"] = TextsByLanguage(translations);
            } catch (const std::invalid_argument& missing) {
                // The reason completes a sentence: for an entry Greeting it reads: Greeting has no
                // "en".
                throw refuse(missing.what());
            }
            const auto key = EnumFromName<eClientStrings>(name);
            if (key)
                entry["m_Id"] = ToUnderlying(*key);
            else
                entry["m_Name"] = name;
            catalogue[key ? "l_Strings" : "m_Labels"].push_back(std::move(entry));
        }
    }
    import.AddData(import.AssetPath(), catalogue.dump());
}

REGISTER_IMPORTER(".texts", ImportTexts);

}  // namespace
}  // namespace ebrin::pack
