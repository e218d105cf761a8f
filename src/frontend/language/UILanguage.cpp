#include "frontend/language/UILanguage.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/text/Language.h"
#include "hud/registry/BalancePrefabs.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr int kLanguageCount = ToUnderlying(Local::PT) + 1;

}  // namespace

REGISTER_COMPONENT(UIFocusLang);
REGISTER_COMPONENT(UILanguage);

Local UILanguage::PreferredLanguage() {
    const int stored = Preferences::GetInt(Utils::kLanguagePreference, ToUnderlying(Local::EN));
    return stored >= 0 && stored < kLanguageCount ? static_cast<Local>(stored) : Local::EN;
}

void UILanguage::ShowOptions() {
    SetOpen(true);
    int index = 0;
    for (const Ref<UIFocusLang>& entry : UIUtils::BalancePrefabs(m_PrefabItem, kLanguageCount, m_DropZone)) {
        const auto language = static_cast<Local>(index++);
        entry->m_Text->SetText(std::string(EnumName(language)));
        entry->m_Arrow->SetActive(language == Utils::m_LanguageClient);
        entry->m_Background->SetActive(language == Utils::m_LanguageClient);
        entry->m_Button->m_OnClick.SetListener(this, [this, language] {
            SetOpen(false);
            ChangeLanguage(language);
        });
    }
}

void UILanguage::ChangeLanguage(Local language) {
    Preferences::SetInt(Utils::kLanguagePreference, ToUnderlying(language));
    Utils::SetLanguage(language);
    ShowClientLanguage();
    if (const Ref<Player> player = Utils::ClientLocalPlayer())
        player->CmdSendLanguage(static_cast<std::uint8_t>(language));
}

void UILanguage::ShowClientLanguage() {
    const std::string_view name = EnumName(Utils::m_LanguageClient);
    if (m_LangChosen->GetText() != name) m_LangChosen->SetText(std::string(name));
}

void UILanguage::SetOpen(bool open) {
    m_ChosenItem->SetActive(!open);
    m_Menu->SetActive(open);
}

}  // namespace ebrin
