/*
 * Sends the lobby the requests that open and finish a new character, and sets up the name step
 * that lies between them. The preview and, unless the bypass is on, the final request take the
 * look and the race from the same two fields.
 */
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "frontend/characters/Previews.h"
#include "frontend/characters/UICharacterCreation.h"
#include "frontend/characters/UICharacterViewer.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr int kLongestCharacterName = 12;
constexpr float kCreationSeconds = 3;

}  // namespace

void UICharacterCreation::CreateNewCharacter() {
    LobbyConnector::Send(RaceChooseMsg());
    CleanInitializators();
}

void UICharacterCreation::InitNameDummyPlayer() {
    // UpdateNameStep calls this on each frame; without the flag, the typed name would be cleared
    // every time.
    if (std::exchange(m_IsNameDummyPlayerInit, true)) return;
    m_ButtonDisable = false;
    m_NameInputField->SetCharacterLimit(kLongestCharacterName);
    m_NameInputField->SetText("");
    m_NameInputField->Focus();

    const Ref<Player> preview = MakePreview();
    preview->m_Characteristic = m_ChosenLook;
    // SetRace writes into the record, so it follows the copy of the look, which would overwrite
    // the race.
    Previews::SetRace(*preview, m_Race);
    Previews::SetVisualEquipmentForPlayer(m_BaseVisualEquipments, *preview);
    preview->RefreshForDummyPlayer();
    Previews::Replace(m_DummyPlayers.front(), preview);
    m_NameCharacterViewer->SetPlayerForCharacterCreation(preview);
}

void UICharacterCreation::ValidateCreation() {
    CharacterCreateMsg request{.m_Name = m_NameInput->GetText()};
    if (!m_BypassCharCreation) {
        request.m_PhysicalCharacteristic = m_ChosenLook;
        if (m_Race != eRace::MAX) request.m_PhysicalCharacteristic.m_Race = static_cast<std::uint8_t>(m_Race);
    }
    LobbyConnector::Send(request);
    CallAfter(kCreationSeconds, [this] { EnableButton(); });
}

}  // namespace ebrin
