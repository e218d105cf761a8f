/*
 * Fills the race step with previews, one to a viewer, and records the race that is picked. A pick
 * marks its card and changes a number in the first preview's record; the body follows in
 * RedrawFirstPreview, which NextStep calls on the way to the customisation.
 */
#include "frontend/characters/Previews.h"
#include "frontend/characters/UICharacterCreation.h"
#include "frontend/characters/UICharacterViewer.h"
#include "frontend/hairdresser/UIChooseRace.h"
#include "world/player/Player.h"

namespace ebrin {

void UICharacterCreation::InitRacesPanel() {
    if (std::exchange(m_IsRacePanelInit, true)) return;
    for (std::size_t position = 0; position < m_DummyPlayers.size(); ++position) {
        // The position is also the number of the race, so the viewer at position 2 shows race 2
        // and their order matters.
        InitDummyRacePlayer(static_cast<eRace>(position), position);
        m_UICharacterRaceViewers[position]->SetPlayerForCharacterCreation(m_DummyPlayers[position]);
    }
    // Setting the panel up again also drops an earlier pick.
    ChooseFox();
}

void UICharacterCreation::InitDummyRacePlayer(eRace race, std::size_t position) {
    const Ref<Player> preview = MakePreview();
    Previews::SetVisualEquipmentForPlayer(m_BaseVisualEquipments, *preview);
    Previews::SetRace(*preview, race);
    preview->RefreshForDummyPlayer();
    Previews::Replace(m_DummyPlayers.at(position), preview);
}

/// The first preview takes the race at once, but keeps its body until the step is left: it is on the first card.
void UICharacterCreation::SelectRace(eRace race) {
    m_Race = race;
    for (const Ref<UIChooseRace>& card : m_UIChooseRaces) card->SetSelected(card->m_Race == race);
    m_DummyPlayers.front()->m_Characteristic.m_Race = static_cast<std::uint8_t>(race);
}

void UICharacterCreation::RedrawFirstPreview() {
    const Ref<Player> preview = m_DummyPlayers.front();
    if (!preview) return;
    Previews::SetRace(*preview, m_Race);
    preview->RefreshForDummyPlayer();
}

}  // namespace ebrin
