/*
 * Keeps a row of name slots in step with the received character list on each update while the
 * panel is active, and records a clicked slot's index in m_CurrentSelection. The panel hides
 * itself once a local player exists.
 */
#include "frontend/characters/UICharacterSelection.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/runtime/Objects.h"
#include "hud/registry/BalancePrefabs.h"
#include "world/Lookups.h"

namespace ebrin {

REGISTER_COMPONENT(UICharacSelectionSlot);
REGISTER_COMPONENT(UICharacterSelection);

void UICharacterSelection::OnUpdate() {
    if (!panel->IsActive()) return;
    if (Utils::ClientLocalPlayer()) Hide();

    const int count = static_cast<int>(characters.m_CharacterNames.size());
    const auto slots = UIUtils::BalancePrefabs(slotPrefab, count, content->Object(), 1);
    // Makes room for the extra first cell: three names give four columns.
    content->m_Columns = count + 1;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i]->m_NameText->SetText(characters.m_CharacterNames[i]);
        slots[i]->m_SelectButton->m_OnClick.SetListener(this, [this, i] { m_CurrentSelection = static_cast<int>(i); });
    }
    Utils::InvokeMany<UICharacterSelection>(*this, "Update_");
}

}  // namespace ebrin
