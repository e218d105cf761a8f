#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "foundation/content/CatalogueLoader.h"
#include "foundation/text/ClientStringKeys.h"
#include "foundation/text/GossipText.h"

namespace ebrin {

struct ScriptableString {
    /// An eClientStrings.
    std::uint32_t m_Id = 0;
    GossipTextStructList m_Texts;
    std::string m_Comment;
    FIELDS(ScriptableString, m_Id, m_Texts, m_Comment)
};

/// An interface text that has a name instead of a numbered key.
struct ScriptableLabel {
    std::string m_Name;
    GossipTextStructList m_Texts;
    FIELDS(ScriptableLabel, m_Name, m_Texts)
};

/// The catalogue of interface texts, which the packer gathers from content/strings.
class ClientScriptableString : public Asset {
public:
    std::vector<ScriptableString> l_Strings;
    std::vector<ScriptableLabel> m_Labels;
    FIELDS(ClientScriptableString, l_Strings, m_Labels)

    static Routine LoadScriptableString(Ref<Component> host, ProgressAction progress, ErrorAction error);

    /// Makes this asset's texts those of the process, and of every "@Key" in a layout.
    void Install() const;

    /// "" for a key or a language that the catalogue lacks.
    static const std::string& GetScriptableString(eClientStrings key, Local language);
    static const GossipTextStructList& GetTextsForId(eClientStrings key);

    /// By the name of a key or of a label. Null when there is neither.
    static const GossipTextStructList* FindTexts(std::string_view name);

    static std::map<eClientStrings, ScriptableString> m_CacheTrads;
};

/// An interface text in the client's language, or "".
const std::string& Localised(eClientStrings key);

/// The same by the name that layouts write after "@". An unknown name is a mistake in the code, and is logged as one.
const std::string& Localised(std::string_view name);

}  // namespace ebrin
