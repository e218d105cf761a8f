#include "frontend/language/UILocalisedStrings.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/text/ClientScriptableString.h"
#include "foundation/text/Language.h"

namespace ebrin {

REGISTER_COMPONENT(UILocalisedStrings);

void UILocalisedStrings::OnFixedUpdate() {
    if (m_LangCache == Utils::m_LanguageClient) return;
    for (const ClientLocalisedString& entry : m_Strings) {
        if (!entry.m_Text && !entry.m_TextPro) return;
        const bool isNamed = entry.m_StringKey != eClientStrings::MISSINGKEY;
        const eClientStrings key = isNamed ? entry.m_StringKey : static_cast<eClientStrings>(entry.m_StringKeyAsInt);
        if (!ClientScriptableString::m_CacheTrads.contains(key)) continue;
        if (entry.m_Text) entry.m_Text->SetText(Localised(key));
        if (entry.m_TextPro) entry.m_TextPro->SetText(Localised(key));
    }
    m_LangCache = Utils::m_LanguageClient;
}

}  // namespace ebrin
