#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/text/GossipText.h"
#include "net/lobby/LobbyWindows.h"

namespace ebrin {

class Button;
class InputField;
class Player;
class Text;
class UICharacterSlot;
class UICharacterViewer;

enum class eCharCreationStep : std::int32_t { ChooseRace, Customisation, ChooseName, Selection, Finish, None };

/// The window that selects and creates characters after the login, and serves as the hairdresser in the world.
/// The lobby's packets and its buttons set the step; each frame shows the step that is set.
class UICharacterCreation : public Component, public ICharacterWindow {
public:
    COMPONENT(UICharacterCreation, Component, m_Panel, m_SelectionPanel, m_RacePanel, m_CharCustomPanel,
              m_CharNamePanel, m_BypassCharCreation, m_BypassCharCustom, m_DummyPlayerPrefab, m_NextButton,
              m_EnterButton, m_NameInputField, m_NameInput, m_NameCharacterViewer, m_UnlockSlotsIndex,
              m_MaxCharacterSlot, m_MaxDisplayed, m_CharacterSlotContainer, m_CharacterSlotPrefab, m_LeftCarouselArrow,
              m_RightCarouselArrow, m_PlayButton, m_DeleteButton, m_DeleteCharacterModal, m_LockingBackground,
              m_DeleteInputField, m_DeleteChacterName)
    HANDLERS(Hide, NextStep, PreviousStep, CreateNewCharacter, EnterInGame, DeleteCharacter, ValidateCharacterDelete,
             CloseDeleteCharacterModal, ViewLeft, ViewRight)

    // The window and its steps (UICharacterCreation.cpp)

    void Show();
    void Hide() override;
    /// The race, the customisation or the name step is shown.
    bool IsActive() const;

    /// Also picks the first step. False, and nothing changes, for a hairdresser's mode without a local player.
    bool SetCreationMode(eCreationMode mode);
    void AddCreationMode(eCreationMode flags) { m_CreationMode |= flags; }
    bool HasCreationMode(eCreationMode flags) const { return (m_CreationMode & flags) == flags; }
    void SetStep(eCharCreationStep step) { m_CreationStep = step; }
    void NextStep();
    void PreviousStep();

    void EnableButton() override { m_ButtonDisable = false; }
    void DisableButton() override;

    void OnCreate() override;
    void OnUpdate() override;

    Ref<SceneObject> m_Panel;

    // What the lobby sends (CharacterPackets.cpp)

    void OnCharactersAvailable(const CharactersAvailableMsg& packet) override;
    void OnCreateCharacter(const CharactersCreationMsg& packet) override;
    void OnBaseEquipment(const SendBaseEquipements& packet) override;
    void OnHairdresserContent(const HairdresserContentDelivery& packet) override;
    void OnHairdresserValidation() override;
    void OnBuyResponse(const ResponseBuyShopClient& packet) override;
    void OnTovraCoinAmount(const TovraCoinAmountResponseClient& packet) override;

    // A new character and its name (CharacterNaming.cpp)

    void CreateNewCharacter();
    void ValidateCreation();

    // The account's characters (CharacterSelection.cpp)

    void EnterInGame();
    void EnablePlayAndDeleteButtons() override;
    void DeleteCharacter();
    void ValidateCharacterDelete();
    void CloseDeleteCharacterModal();
    void ViewLeft();
    void ViewRight();

private:
    static constexpr int kPreviewCount = 5;

    // The window and its steps

    bool IsPlainCreation() const { return m_CreationMode == eCreationMode::CharacterCreation; }
    void EnterPlainCreation();
    void ShowStepPanel(const Ref<SceneObject>& shown);
    void UpdateRaceStep();
    void UpdateCustomisationStep();
    void UpdateNameStep();
    Ref<Player> MakePreview();
    void CleanDummyPlayers();
    /// Makes every step set itself up again.
    void CleanInitializators();

    Ref<SceneObject> m_SelectionPanel;
    Ref<SceneObject> m_RacePanel;
    Ref<SceneObject> m_CharCustomPanel;
    Ref<SceneObject> m_CharNamePanel;
    /// A new character gets the plain look, whatever was chosen.
    bool m_BypassCharCreation = true;
    /// Creation skips the customisation step.
    bool m_BypassCharCustom = true;
    Ref<Player> m_DummyPlayerPrefab;
    Ref<Button> m_NextButton;
    Ref<Button> m_EnterButton;

    eCharCreationStep m_CreationStep = eCharCreationStep::None;
    eCreationMode m_CreationMode = eCreationMode::CharacterCreation;
    /// MAX until one is chosen.
    eRace m_Race = eRace::MAX;
    /// The chosen face, hair and colours; 0 is the race's own. Its race is not used.
    PhysicalCharacteristic m_ChosenLook;
    std::vector<ItemVisualInformation> m_BaseVisualEquipments;
    /// The race step uses all of them, the other steps the first.
    std::array<Ref<Player>, kPreviewCount> m_DummyPlayers;
    std::int64_t m_OnlyLobbyWhenNotServerConnectedTovraCoinAmount = 0;
    bool m_CanGoToNextStep = false;
    bool m_ButtonDisable = false;
    bool m_IsHairdresserActive = false;
    bool m_IsCustomContentDelivered = false;

    // A new character and its name

    void InitNameDummyPlayer();

    Ref<InputField> m_NameInputField;
    Ref<Text> m_NameInput;
    Ref<UICharacterViewer> m_NameCharacterViewer;
    bool m_IsNameDummyPlayerInit = false;

    // The account's characters

    void UpdateSelectionStep();
    void RefreshSelectionSlot();
    Ref<Player> InitDummyPlayerSelection(int index);
    void SelectSlot(UICharacterSlot& slot);
    void UnselectAllSlot();
    void ToggleEnableCarouselArrows();
    bool HasSlotsToTheRight() const { return m_MaxDisplayed + m_CurrentCarouselIndex < m_MaxCharacterSlot; }

    std::vector<int> m_UnlockSlotsIndex{0, 1};
    int m_MaxCharacterSlot = 3;
    int m_MaxDisplayed = 3;
    Ref<SceneObject> m_CharacterSlotContainer;
    Ref<UICharacterSlot> m_CharacterSlotPrefab;
    Ref<Button> m_LeftCarouselArrow;
    Ref<Button> m_RightCarouselArrow;
    Ref<Button> m_PlayButton;
    Ref<Button> m_DeleteButton;
    Ref<SceneObject> m_DeleteCharacterModal;
    Ref<SceneObject> m_LockingBackground;
    Ref<InputField> m_DeleteInputField;
    Ref<Text> m_DeleteChacterName;

    CharactersAvailableMsg m_AvailableCharacters;
    Ref<SceneObject> m_DeleteCharacterModalParent;
    /// The language of the slots' texts, taken when the window is first shown.
    std::optional<Local> m_PlayerLocal;
    /// Negative for none.
    int m_SelectedCharIndex = -1;
    int m_CurrentCarouselIndex = 0;
    bool m_SelectionNeedRefresh = true;
};

}  // namespace ebrin
