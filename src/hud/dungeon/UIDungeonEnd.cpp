/*
 * Passes the results of a run to the recap and keeps a copy of the totals, from which the currency
 * panel and IsPremium answer later.
 */
#include "hud/dungeon/UIDungeonEnd.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "hud/dungeon/UIDungeonRecap.h"
#include "net/contract/PlayerCalls.h"

namespace ebrin {

REGISTER_COMPONENT(UIDungeonEnd);

void UIDungeonEnd::OnCreate() {
    Listen(&PlayerCalls::TargetUpdateDungeonEndUI, this, &UIDungeonEnd::Show);
}

void UIDungeonEnd::Show(const std::vector<ElementPlayerRecap>& lines, const DungeonEndRecapPanels& totals) {
    m_DungeonRecap->Show(lines, totals);
    m_DungeonEndRecapPanels = totals;
}

// Reads the copy kept by Show, so it belongs after the results have arrived.
void UIDungeonEnd::ShowCurrency() {
    m_PanelCurency->SetActive(true);
    m_CurencyNumber->SetText(std::to_string(m_DungeonEndRecapPanels.m_Currency));
}

}  // namespace ebrin
