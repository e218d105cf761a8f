/*
 * Drives the character screen for the hairdresser, where one visit may change the race, the look,
 * the name or several of them. ArrangeStepPanels fits the buttons to the mode's flags, and the
 * Init methods prepare their panels when first needed. ValideHairdresser sends the first preview's
 * look, with a new name if there is one. OnHairdresserValidation then applies both to the local
 * player, and m_NewName carries the name between the two.
 */
#include "appearance/player/PlayerSkin.h"
#include "engine/core/Strings.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "frontend/characters/Previews.h"
#include "frontend/characters/UICharacterCreation.h"
#include "frontend/characters/UICharacterViewer.h"
#include "frontend/hairdresser/UIUnlockAppearencePopup.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "world/player/Player.h"

namespace ebrin {

void UICharacterCreation::ArrangeStepPanels() {
    using enum eCreationMode;
    const bool creates = HasCreationMode(CharacterCreation);
    const bool changesRace = HasCreationMode(CharacterRaceModification);
    const bool changesName = HasCreationMode(ChracterNameModification);
    const bool changesLook =
        HasAny(m_CreationMode, CharacterFaceCustom | CharacterHairCustom | CharacterSwapColorCustom);
    m_LeaveButton->SetActive(m_IsHairdresserActive);

    m_CharRaceTitle->SetKey(changesRace ? "ChangeYourRace" : "CharCreateRaceTitle");
    // This condition is the exact opposite of the next, so one of the two objects shows at a time.
    // A change of race alone is validated on this panel; with a change of look as well, the way to
    // the next step shows instead.
    m_CharRaceStepChooser->SetActive(changesLook || !changesRace);
    m_CharRaceValidation->SetActive(!changesLook && changesRace);
    m_CharRaceStepBack->SetActive(!m_IsHairdresserActive);

    m_CharCustomTitle->SetKey(creates ? "CharCreationCustom" : "Hairdresser");
    m_CharCustomStepChooser->SetActive(creates || changesName || changesRace);
    m_HairdresserStepToNameChooser->SetActive(creates || changesName);
    m_HairDresserStepToRaceChooser->SetActive(creates || changesRace);
    // If the name is still to be changed, the button only moves on to the next step. Otherwise it
    // validates the visit.
    m_ValidateCustomizationButton->m_OnClick.SetListener(
        this, changesName ? &UICharacterCreation::NextStep : &UICharacterCreation::ValideHairdresser);

    m_CharNameTitle->SetKey(creates ? "CharCreation" : "ChangeYourName");
    m_CharNameStepChoose->SetActive(creates);
    m_EnterButton->Object().SetActive(creates);
    m_NameValidationButton->SetActive(!creates);
}

/// The first preview is what a change of race alone sends, so it starts from the player's own look.
void UICharacterCreation::InitHairDresserRacePanel() {
    if (std::exchange(m_IsHairdresserRacePanelInit, true)) return;
    TakePlayersLook(*m_DummyPlayers.front());
}

void UICharacterCreation::InitHairDresserCustomPanel() {
    if (std::exchange(m_IsCustomDummyPlayerInit, true)) return;
    // The preview must come before the tab: SetFirstTab ends in ShowWornChoices, which marks
    // nothing without one.
    SetHairDresserPlayerForCustomisation();
    SetFirstTab();
}

void UICharacterCreation::InitHairDresserNamePanel() {
    if (std::exchange(m_IsHairdresserNamePanelInit, true)) return;
    // A visit for the name alone may reach this panel with no preview yet. One that exists is
    // kept, along with the race and look chosen on it.
    if (!m_DummyPlayers.front()) SetHairDresserPlayerForCustomisation();
    m_NameCharacterViewer->SetPlayerForCharacterCreation(m_DummyPlayers.front());
    m_NameInputField->SetText("");
    m_NameInputField->Focus();
    m_ButtonDisable = false;
}

void UICharacterCreation::SetHairDresserPlayerForCustomisation() {
    Previews::Replace(m_DummyPlayers.front(), MakePreview());
    TakePlayersLook(*m_DummyPlayers.front());
    RedrawFirstPreview();
}

void UICharacterCreation::TakePlayersLook(Player& preview) {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) preview.m_Characteristic = player->m_Characteristic;
    // Written after the copy, which would otherwise put the player's present race back over the
    // one chosen on this screen.
    preview.m_Characteristic.m_Race = static_cast<std::uint8_t>(m_Race);
    ForgetChosenLook();
}

// Sends at once unless a name is still to be chosen. In that case nothing is sent yet: the preview
// is redrawn and the name step opens.
void UICharacterCreation::ValidateRace() {
    if (!HasCreationMode(eCreationMode::ChracterNameModification)) return ValideHairdresser();
    RedrawFirstPreview();
    m_CreationStep = eCharCreationStep::ChooseName;
}

// True when the popup has opened, and the caller must then send nothing. The popup gets the locked
// choices and the coin balance.
bool UICharacterCreation::OfferLockedChoices() {
    if (CheckIfAppearanceUnlock()) return false;
    m_UIUnlockAppearencePopup->SetDataAndShow(GetLockedAppearences(), m_OnlyLobbyWhenNotServerConnectedTovraCoinAmount);
    return true;
}

void UICharacterCreation::ValideHairdresser() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player || !m_DummyPlayers.front()) return;
    Utils::SetDisplayPlayerPref(player->Name(), true, eEquipmentIndex::Head);
    Utils::SetDisplayPlayerPref(player->Name(), true, eEquipmentIndex::Cloack);
    if (OfferLockedChoices()) return;

    // The name field counts only at its own step. From any other step an empty name is sent, which
    // OnHairdresserValidation takes as no change of name.
    const bool renames =
        HasCreationMode(eCreationMode::ChracterNameModification) && m_CreationStep == eCharCreationStep::ChooseName;
    m_NewName = renames ? m_NameInput->GetText() : "";
    LobbyConnector::Send(HairdresserPacket{
        .m_Charac = m_DummyPlayers.front()->m_Characteristic, .m_PlayerId = player->m_Id, .m_PlayerName = m_NewName});
}

void UICharacterCreation::OnHairdresserValidation() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player || !m_DummyPlayers.front()) return;

    // Taken and cleared in one go, so that a name is applied once and a later validation doesn't
    // repeat it.
    const std::string name = std::exchange(m_NewName, "");
    // A field of spaces trims to nothing, and the present name typed again compares equal: neither
    // is a change of name.
    const bool isRenamed = !Trim(name).empty() && name != player->Name();
    player->m_Characteristic = m_DummyPlayers.front()->m_Characteristic;
    if (isRenamed) {
        player->SetName(name);
        player->UpdateFullName();
    }
    // An empty string goes with the look when the name stays as it is.
    player->CmdSetPlayerPhysCharAndRedraw(player->m_Characteristic, isRenamed ? name : std::string());
    Hide();
}

void UICharacterCreation::SetTovraCoins(std::int64_t balance) {
    // Only a balance of exactly 0 hides the label. The amount is written in either case.
    m_TextTovraCoins->SetActive(balance != 0);
    m_PlayerTovraCoinAmount->SetText(std::to_string(balance));
}

}  // namespace ebrin
