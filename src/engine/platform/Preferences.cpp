/*
 * Keeps typed values as text in a map, mirrored by preferences.xml in the data folder. Every
 * public call goes through CurrentPreferences, which loads the file on first use and again when
 * the folder has changed. Reads are answered from the map, while a change rewrites the whole file.
 * Numbers become text on the way in and are parsed on the way out.
 */
#include "engine/platform/Preferences.h"

#include <map>
#include <optional>
#include <sstream>
#include <system_error>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

namespace ebrin {
namespace {

constexpr const char* kIntPreference = "int";
constexpr const char* kFloatPreference = "float";
constexpr const char* kStringPreference = "string";

// A value as text beside the name of its type, which becomes the element's name in the file.
// Setting the integer 5 gives the type "int" and the text "5".
struct Preference {
    std::string m_Type;
    std::string m_Text;

    bool operator==(const Preference&) const = default;
};

class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path) : m_Path(std::move(path)) {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_file(m_Path.c_str());
        // A file that does not exist yet is no damage: the document is then empty and the loop
        // below finds nothing.
        if (!result && result.status != pugi::status_file_not_found) {
            Log::Warning("{} is damaged: {}", m_Path.string(), result.description());
            return;
        }
        for (const pugi::xml_node node : document.document_element()) {
            // Of two elements with the same key the later one wins, and a missing attribute reads
            // as empty text.
            m_Entries[node.attribute("key").value()] = {node.name(), node.attribute("value").value()};
        }
    }

    const std::filesystem::path& Path() const { return m_Path; }
    bool Has(std::string_view key) const { return m_Entries.contains(key); }

    std::optional<std::string_view> Get(std::string_view key, std::string_view type) const {
        const auto entry = m_Entries.find(key);
        // Another type counts as absent here, though Has looks at the key alone and still says
        // yes. The view returned points into the map, so it must be used before the entry changes.
        if (entry == m_Entries.end() || entry->second.m_Type != type) return std::nullopt;
        return entry->second.m_Text;
    }

    void Set(std::string_view key, Preference value) {
        Preference& entry = m_Entries[std::string(key)];
        // A new entry starts with an empty type, which no setter passes, so even an empty string
        // under a new key differs and is saved. Setting what is already there never touches the
        // disk.
        if (entry == value) return;
        entry = std::move(value);
        Save();
    }

    void Delete(std::string_view key) {
        if (m_Entries.erase(std::string(key)) > 0) Save();
    }

private:
    void Save() const {
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("preferences");
        for (const auto& [key, entry] : m_Entries) {
            pugi::xml_node node = root.append_child(entry.m_Type.c_str());
            node.append_attribute("key") = key.c_str();
            node.append_attribute("value") = entry.m_Text.c_str();
        }
        // The text is finished in memory, so the file is written in one call. After a failure the
        // map keeps the new value, and the next save includes it.
        std::ostringstream text;
        document.save(text);
        try {
            // A dragged slider saves on every frame, and must not wait for the disk.
            Files::Write(m_Path, text.view(), {.m_Durable = false});
        } catch (const std::system_error& error) {
            Log::Error("The preferences were not saved: {}", error.what());
        }
    }

    std::filesystem::path m_Path;
    std::map<std::string, Preference, std::less<>> m_Entries;
};

std::optional<PreferenceFile> openPreferences;
ON_PROCESS_RESET(openPreferences.reset());

PreferenceFile& CurrentPreferences() {
    const std::filesystem::path path = Folders::Data() / "preferences.xml";
    // The path is worked out at each call because Folders::SetData may change it at any time. The
    // old file needs no last save, since Set and Delete save as they go.
    if (!openPreferences || openPreferences->Path() != path) openPreferences.emplace(path);
    return *openPreferences;
}

template <class Number>
Number NumberPreference(std::string_view key, std::string_view type, Number fallback) {
    // The type of the fallback picks the type that is parsed, and the fallback is returned when
    // the text yields no number.
    return ParseNumber<Number>(CurrentPreferences().Get(key, type).value_or("")).value_or(fallback);
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return CurrentPreferences().Has(key);
}

void Preferences::DeleteKey(std::string_view key) {
    CurrentPreferences().Delete(key);
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) {
    return NumberPreference(key, kIntPreference, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return NumberPreference(key, kFloatPreference, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return std::string(CurrentPreferences().Get(key, kStringPreference).value_or(fallback));
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    CurrentPreferences().Set(key, {kIntPreference, std::to_string(value)});
}

void Preferences::SetFloat(std::string_view key, float value) {
    // The default format of fmt is the shortest text that reads back as the same float, such as
    // 0.1.
    CurrentPreferences().Set(key, {kFloatPreference, fmt::format("{}", value)});
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    CurrentPreferences().Set(key, {kStringPreference, std::string(value)});
}

}  // namespace ebrin
