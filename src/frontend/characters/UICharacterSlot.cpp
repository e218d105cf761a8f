/*
 * Fills one slot from a preview player and an unlocked flag so that exactly one panel shows: the
 * viewer when there is a preview, the creation offer when there is none but the slot is unlocked,
 * the lock otherwise.
 */
#include "frontend/characters/UICharacterSlot.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/text/ClientScriptableString.h"
#include "frontend/characters/Previews.h"
#include "frontend/characters/UICharacterViewer.h"

namespace ebrin {

REGISTER_COMPONENT(UICharacterSlot);

void UICharacterSlot::SetData(bool unlocked, const Ref<Player>& preview, const std::string& name, int characterIndex,
                              Local language) {
    Previews::Replace(m_DummyPlayer, preview);
    // Without a preview, the name, the viewer's player and m_CharacterIndex keep their former
    // values, so the index is meaningful only while the viewer panel shows.
    if (preview) {
        m_CharacterNameGob->SetText(name);
        m_CharacterViewer->m_Player = preview;
        m_CharacterIndex = characterIndex;
    }
    m_CharacterViewerPanel->SetActive(static_cast<bool>(preview));
    m_CreateNewPanel->SetActive(!preview && unlocked);
    m_UnlockSlotPanel->SetActive(!preview && !unlocked);

    constexpr auto kText = &ClientScriptableString::GetScriptableString;
    m_CreateNewText->SetText(kText(eClientStrings::CreateNewCharacterExplicative, language));
    m_UnlockNewSlotText->SetText(kText(eClientStrings::UnlockNewCharacterSlotExplicative, language));
}

}  // namespace ebrin
