/*
 * Drives the character window from step to step, both for plain creation and for a hairdresser's
 * visit. OnUpdate runs the function of the current step on each frame, so the costly set-up behind
 * it is guarded by flags and done once. The steps share the previews in m_DummyPlayers: where
 * CleanDummyPlayers destroys them, CleanInitializators follows, because a flag left set would keep
 * a step from building its previews again. The creation mode is a set of flags that decides the
 * first step and which set-up is used.
 */
#include "frontend/characters/UICharacterCreation.h"

#include "appearance/compositor/SpritesManager.h"
#include "appearance/player/PlayerSkin.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/runtime/Role.h"
#include "foundation/text/Language.h"
#include "frontend/characters/Previews.h"
#include "frontend/characters/UICharacterSlot.h"
#include "frontend/characters/UICharacterViewer.h"
#include "frontend/hairdresser/UIBuyedFeedback.h"
#include "frontend/hairdresser/UIChooseRace.h"
#include "frontend/hairdresser/UICustomElement.h"
#include "frontend/hairdresser/UIUnlockAppearencePopup.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/LobbyNetworkManager.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

/// In place of a character's id, for one that is not created yet.
constexpr std::int32_t kNewCharacter = -1;

// Tests the race before the look and the look before the name, so a visit that covers several
// starts at the earliest: race and name together give ChooseRace. A mode with none of these flags
// gives no step, and SetCreationMode then keeps the current one.
std::optional<eCharCreationStep> FirstStepOf(eCreationMode mode) {
    using enum eCreationMode;
    if (HasAny(mode, CharacterCreation | CharacterRaceModification)) return eCharCreationStep::ChooseRace;
    if (HasAny(mode, CharacterFaceCustom | CharacterHairCustom | CharacterSwapColorCustom))
        return eCharCreationStep::Customisation;
    if (HasAny(mode, ChracterNameModification)) return eCharCreationStep::ChooseName;
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(UICharacterCreation);

void UICharacterCreation::OnCreate() {
    LobbyWindows::m_Character.Set(this);
    Utils::m_BypassCharCustom = m_BypassCharCustom;
    // Taken before DeleteCharacter can move the modal to the canvas, so that closing knows where
    // to return it.
    m_DeleteCharacterModalParent = m_DeleteCharacterModal->Parent();
    SpritesManager::Instance().Launch();
}

void UICharacterCreation::Show() {
    LobbyNetworkManager::RequestTovraCoinAmount();
    m_Panel->SetActive(true);
    if (ILoginWindow* login = LobbyWindows::m_Login.Get()) login->Hide();
}

void UICharacterCreation::Hide() {
    m_Panel->SetActive(false);
    // An open modal hangs under the canvas and not under its usual parent, so it is closed on its
    // own.
    CloseDeleteCharacterModal();
    m_UIUnlockAppearencePopup->Hide();
    m_UIBuyedFeedback->Hide();
    CleanDummyPlayers();
    CleanInitializators();
    m_IsHairdresserActive = false;
}

bool UICharacterCreation::IsActive() const {
    return m_RacePanel->IsActive() || m_CharCustomPanel->IsActive() || m_CharNamePanel->IsActive();
}

void UICharacterCreation::DisableButton() {
    // Drops the pending call from ValidateCreation, which would otherwise enable the button again
    // within 3 seconds.
    CancelCalls();
    m_ButtonDisable = true;
}

void UICharacterCreation::EnterPlainCreation() {
    // A look left over from the hairdresser must not pass to a new character. Within plain
    // creation it is kept, because OnCreateCharacter comes through here on its way to the name
    // step, where the look is still needed.
    if (!IsPlainCreation()) m_ChosenLook = {};
    m_CreationMode = eCreationMode::CharacterCreation;
    m_IsHairdresserActive = false;
    m_EnterButton->m_OnClick.SetListener(this, &UICharacterCreation::ValidateCreation);
    ArrangeStepPanels();
}

bool UICharacterCreation::SetCreationMode(eCreationMode mode) {
    if (mode == eCreationMode::CharacterCreation) {
        EnterPlainCreation();
    } else if (const Ref<Player> player = Utils::ClientLocalPlayer()) {
        m_CreationMode = mode;
        m_IsHairdresserActive = true;
        m_Race = static_cast<eRace>(player->m_Characteristic.m_Race);
        // Both kinds of visit share the Enter button, so entering either one sets its handler.
        m_EnterButton->m_OnClick.SetListener(this, &UICharacterCreation::ValideHairdresser);
        // A visit that is still open gives way to this one.
        CleanDummyPlayers();
        CleanInitializators();
        // Goes by the mode, so it runs after the mode is set.
        ArrangeStepPanels();
    } else {
        Log::Warning("The hairdresser cannot open without a player in the world");
        return false;
    }
    m_CreationStep = FirstStepOf(mode).value_or(m_CreationStep);
    return true;
}

void UICharacterCreation::NextStep() {
    if (m_CreationStep == eCharCreationStep::Customisation) {
        // The popup for locked choices keeps the step where it is; the name follows once nothing
        // chosen is locked.
        if (OfferLockedChoices()) return;
        m_CreationStep = eCharCreationStep::ChooseName;
    } else if (m_CreationStep == eCharCreationStep::ChooseRace && m_CanGoToNextStep) {
        m_CreationStep = eCharCreationStep::Customisation;
        RedrawFirstPreview();
        SetFirstTab();
    }
    // After a return to the race step, UpdateRaceStep must find a race again before the next step
    // opens.
    m_CanGoToNextStep = false;
}

void UICharacterCreation::PreviousStep() {
    using enum eCharCreationStep;
    m_CanGoToNextStep = false;
    if (m_CreationStep == ChooseName) {
        // In plain creation, UpdateCustomisationStep would send a bypassed step straight on to the
        // name again, so going back jumps over it.
        m_CreationStep = m_BypassCharCustom ? ChooseRace : Customisation;
        m_IsNameDummyPlayerInit = false;
        // The name step has replaced the preview of the first card.
        m_IsRacePanelInit = false;
    } else if (m_CreationStep == Customisation || m_CreationStep == ChooseRace) {
        m_CreationStep = m_CreationStep == Customisation ? ChooseRace : Selection;
        CleanDummyPlayers();
        CleanInitializators();
    }
}

void UICharacterCreation::OnUpdate() {
    if (!m_Panel->IsActive() || Utils::IsServer()) return;
    if (!LobbyConnector::IsUp()) return LobbyNetworkManager::GoToLoginUI();

    if (m_BaseVisualEquipments.empty()) LobbyConnector::Send(GetBaseEquipements());
    if (IsPlainCreation()) SpritesManager::Instance().Update();
    if (!m_PlayerLocal) m_PlayerLocal = Utils::m_LanguageClient;
    // Applied on each frame, which is why EnableButton and DisableButton need do no more to the
    // button than set the flag.
    m_EnterButton->SetInteractable(!m_ButtonDisable);

    switch (m_CreationStep) {
        case eCharCreationStep::ChooseRace: return UpdateRaceStep();
        case eCharCreationStep::Customisation: return UpdateCustomisationStep();
        case eCharCreationStep::ChooseName: return UpdateNameStep();
        case eCharCreationStep::Selection: return UpdateSelectionStep();
        case eCharCreationStep::Finish:
        case eCharCreationStep::None: return;
    }
}

void UICharacterCreation::ShowStepPanel(const Ref<SceneObject>& shown) {
    for (const Ref<SceneObject>& panel : {m_SelectionPanel, m_RacePanel, m_CharCustomPanel, m_CharNamePanel}) {
        panel->SetActive(panel == shown);
    }
}

void UICharacterCreation::UpdateRaceStep() {
    // The mode is tested first, so a hairdresser's visit does not use up the one request.
    // CleanInitializators leaves this flag alone, and coming back to the race step does not ask
    // again.
    if (IsPlainCreation() && !std::exchange(m_IsCustomContentDelivered, true)) {
        LobbyConnector::Send(
            RequestHairdresserContent{.m_CharacterId = kNewCharacter, .m_CreationMode = ToUnderlying(m_CreationMode)});
    }
    ShowStepPanel(m_RacePanel);
    InitRacesPanel();
    if (HasCreationMode(eCreationMode::CharacterRaceModification)) InitHairDresserRacePanel();
    m_CanGoToNextStep = m_Race != eRace::MAX;
    m_NextButton->SetInteractable(m_CanGoToNextStep);
}

void UICharacterCreation::UpdateCustomisationStep() {
    if (!HasCreationMode(eCreationMode::CharacterCreation)) {
        InitHairDresserCustomPanel();
    } else if (!m_IsBuyButtonInit) {
        InitDummyPlayerCustomisation();
        InitCustomPanel();
    }
    m_UICharacterCustomViewer->SetPlayerForCharacterCreation(m_DummyPlayers.front());
    // The panel is not shown when the step is bypassed, and the name step takes over on the next
    // frame. A hairdresser's visit still gets the panel.
    if (m_BypassCharCustom && !m_IsHairdresserActive) {
        m_CreationStep = eCharCreationStep::ChooseName;
    } else {
        ShowStepPanel(m_CharCustomPanel);
    }
}

// The key is tied to the state of the button, so Return sends nothing while DisableButton holds it
// off.
void UICharacterCreation::UpdateNameStep() {
    ShowStepPanel(m_CharNamePanel);
    HasCreationMode(eCreationMode::CharacterCreation) ? InitNameDummyPlayer() : InitHairDresserNamePanel();
    // Return after typing the name does what the Enter button does.
    if (Input::GetKeyDown(KeyCode::Return) && m_EnterButton->IsInteractable()) m_EnterButton->m_OnClick.Emit();
}

// The caller takes charge of the new player: those put into m_DummyPlayers go through
// Previews::Replace, which destroys the one before, while the selection hands its own to a slot.
Ref<Player> UICharacterCreation::MakePreview() {
    const Ref<Player> preview = Instantiate(m_DummyPlayerPrefab, Object());
    preview->m_IsDummyForCharCreation = true;
    return preview;
}

void UICharacterCreation::CleanDummyPlayers() {
    for (Ref<Player>& preview : m_DummyPlayers) Previews::Replace(preview, nullptr);
}

// Leaves the previews themselves in place. When CreateNewCharacter calls it alone, the old ones
// are destroyed later, as the next set-up replaces them one by one.
void UICharacterCreation::CleanInitializators() {
    m_IsRacePanelInit = m_IsCustomDummyPlayerInit = m_IsBuyButtonInit = false;
    m_IsHairdresserRacePanelInit = m_IsHairdresserNamePanelInit = false;
    m_IsNameDummyPlayerInit = false;
    // EnterInGame has switched these off, and a window that opens again needs them.
    EnablePlayAndDeleteButtons();
}

}  // namespace ebrin
