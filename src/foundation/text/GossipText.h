#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Nullable.h"

namespace ebrin {

enum class Local : std::int32_t { FR, EN, ES, PT };

struct GossipTextStruct {
    Local m_Language = Local::FR;
    NullableString m_Text;
    FIELDS(GossipTextStruct, m_Language, m_Text)
};

/// The first text in exactly that language, or "": there is no fallback language.
const std::string& GetStringForLocal(std::span<const GossipTextStruct> texts, Local language);

/// A text that travels with all its translations.
struct GossipTextStructList {
    NullableArray<GossipTextStruct> m_Texts;
    FIELDS(GossipTextStructList, m_Texts)

    static GossipTextStructList Of(std::string french, std::string english, std::string spanish,
                                   std::string portuguese);

    const std::string& GetStringForLocal(Local language) const { return ebrin::GetStringForLocal(m_Texts, language); }

    /// In the client's language.
    const std::string& Localised() const;
};

struct TitleText {
    NullableArray<GossipTextStruct> m_GossipTexts;
    FIELDS(TitleText, m_GossipTexts)

    const std::string& GetStringForLocal(Local language) const {
        return ebrin::GetStringForLocal(m_GossipTexts, language);
    }
};

}  // namespace ebrin
