#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/records/Help.h"
#include "foundation/text/Language.h"
#include "tutorial/help/ScriptableFaqCategoryTree.h"

namespace ebrin {

/// Records in the order that the server sent them, found by the low 16 bits of their id.
template <class T, std::int32_t T::*Id>
class HelpTable {
public:
    /// Logs and keeps the old records when the array is null, or two of it have one key.
    bool Replace(const NullableArray<T>& records) {
        std::set<std::uint16_t> keys;
        for (const T& record : records) keys.insert(KeyOf(record));
        if (records.IsNull() || keys.size() < records.size()) {
            Log::Error("A table of {} is refused: {}", T::kTypeName,
                       records.IsNull() ? "it is null" : "a key is repeated");
            return false;
        }
        m_Records = records;
        return true;
    }

    /// Null when there is none.
    const T* Find(std::int32_t id) const {
        const auto found = std::ranges::find(m_Records, static_cast<std::uint16_t>(id), KeyOf);
        return found == m_Records.end() ? nullptr : &*found;
    }

    const std::vector<T>& Records() const { return m_Records; }

private:
    static std::uint16_t KeyOf(const T& record) { return static_cast<std::uint16_t>(record.*Id); }

    std::vector<T> m_Records;
};

/// The help that the map server has sent. Each table stays, over logouts too, until the next of its kind comes.
struct HelpTables {
    HelpTable<ServerScriptableTutoTrigger, &ServerScriptableTutoTrigger::m_TriggerId>
        m_CacheServerScriptableTutoTrigger;
    HelpTable<ServerScriptableTutoFaq, &ServerScriptableTutoFaq::m_TutoFaqId> m_CacheServerScriptableTutoFaq;
    HelpTable<ServerScriptableFaqCategory, &ServerScriptableFaqCategory::m_CategoryId>
        m_CacheServerScriptableFaqCategory;
    HelpTable<ServerScriptableFaqArticle, &ServerScriptableFaqArticle::m_ArticleId> m_CacheServerScriptableFaqArticle;
    std::optional<ScriptableFaqCategoryTree> m_ScriptableFaqTree;

    static HelpTables m_Current;
};

/// English stands in for an unknown language and for an empty text.
const std::string& HelpText(Local language, const std::string& fr, const std::string& en, const std::string& es,
                            const std::string& pt);

}  // namespace ebrin
