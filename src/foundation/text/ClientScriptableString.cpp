/*
 * Keeps the interface texts of the process in two maps, one by key and one by name, and answers
 * lookups from them. A downloaded catalogue fills both through Install, which also gives Phrases
 * its lookup by name. What is not found reads as "", and a process reset empties both maps.
 */
#include "foundation/text/ClientScriptableString.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/format/AssetType.h"
#include "engine/ui/Phrases.h"
#include "foundation/content/LoaderScriptable.h"

namespace ebrin {

namespace {

// Lookups return references to this list, so it has to outlive their callers.
const GossipTextStructList kNoTexts;

// The transparent comparison lets find take a string_view without building a string.
std::map<std::string, GossipTextStructList, std::less<>> textsByName;

}  // namespace

std::map<eClientStrings, ScriptableString> ClientScriptableString::m_CacheTrads;
ON_PROCESS_RESET(ClientScriptableString::m_CacheTrads.clear(), textsByName.clear());

REGISTER_ASSET(ClientScriptableString);

Routine ClientScriptableString::LoadScriptableString(Ref<Component> host, ProgressAction progress, ErrorAction error) {
    Log::Info("Load ClientScriptableString");
    const auto install = [](const BundleRef& bundle) {
        const auto catalogues = LoaderScriptable::LoadFromAssetBundle<ClientScriptableString>(bundle);
        // With none or several catalogues in the bundle nothing is installed, and the texts
        // already in the maps stay.
        if (catalogues.size() != 1) return Log::Info("Error in asset file");
        catalogues.front()->Install();
    };
    return LoaderScriptable::DownloadAssetBundle(host, "scriptablestring", install, std::move(progress),
                                                 std::move(error));
}

void ClientScriptableString::Install() const {
    // Labels go in first, so a keyed text of the same name replaces the label's. Names that this
    // catalogue lacks keep the texts of an earlier Install.
    for (const ScriptableLabel& label : m_Labels) textsByName[label.m_Name] = label.m_Texts;
    for (const ScriptableString& entry : l_Strings) {
        const auto key = static_cast<eClientStrings>(entry.m_Id);
        m_CacheTrads[key] = entry;
        // A key without an enumerator name can be found by its number alone.
        if (const std::string_view name = EnumName(key); !name.empty()) textsByName[std::string(name)] = entry.m_Texts;
    }
    Phrases::SetLookup([](std::string_view name) { return Localised(name); });
}

const std::string& ClientScriptableString::GetScriptableString(eClientStrings key, Local language) {
    return GetTextsForId(key).GetStringForLocal(language);
}

const GossipTextStructList& ClientScriptableString::GetTextsForId(eClientStrings key) {
    const auto found = m_CacheTrads.find(key);
    // Keys below MISSINGKEY give no text even when the catalogue has an entry for them.
    return found == m_CacheTrads.end() || key < eClientStrings::MISSINGKEY ? kNoTexts : found->second.m_Texts;
}

const GossipTextStructList* ClientScriptableString::FindTexts(std::string_view name) {
    const auto found = textsByName.find(name);
    return found == textsByName.end() ? nullptr : &found->second;
}

const std::string& Localised(eClientStrings key) {
    return ClientScriptableString::GetTextsForId(key).Localised();
}

const std::string& Localised(std::string_view name) {
    if (const GossipTextStructList* texts = ClientScriptableString::FindTexts(name)) return texts->Localised();
    // With no catalogue at all, its failed download has been reported already.
    if (!textsByName.empty()) Log::Error("There is no interface text named {}", name);
    return kNoTexts.Localised();
}

}  // namespace ebrin
