#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/text/ClientStringKeys.h"
#include "foundation/text/GossipText.h"

namespace ebrin {

class Text;

struct ClientLocalisedString {
    OptionalRef<Text> m_Text;
    OptionalRef<Text> m_TextPro;
    eClientStrings m_StringKey = eClientStrings::MISSINGKEY;
    /// Serves while m_StringKey is unset.
    std::int32_t m_StringKeyAsInt = 0;
    FIELDS(ClientLocalisedString, m_Text, m_TextPro, m_StringKey, m_StringKeyAsInt)
};

/// Keeps texts in the client's language by their numbered keys. A text that names its key as "@Key" needs none.
class UILocalisedStrings : public Component {
public:
    COMPONENT(UILocalisedStrings, Component, m_Strings)

    void OnFixedUpdate() override;

private:
    std::vector<ClientLocalisedString> m_Strings;
    /// The language of the last whole pass. An entry without any text cuts a pass short.
    std::optional<Local> m_LangCache;
};

}  // namespace ebrin
