#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/text/GossipText.h"
#include "frontend/hairdresser/CustomisationElements.h"
#include "net/lobby/LobbyWindows.h"

namespace ebrin {

class Button;
class Image;
class InputField;
class Player;
class Text;
class UIBuyedFeedback;
class UICharacterSlot;
class UICharacterViewer;
class UIChooseRace;
class UICustomElement;
class UIUnlockAppearencePopup;

enum class eCharCreationStep : std::int32_t { ChooseRace, Customisation, ChooseName, Selection, Finish, None };
enum class eCharCustomTab : std::int32_t { Face, Hair, SwapColorFur, SwapColorHair, None };

/// The widgets of one tab of the customisation step.
struct CustomTabPage {
    Ref<SceneObject> m_TabButton;
    Ref<SceneObject> m_OpenMark;
    Ref<SceneObject> m_Panel;
    Ref<SceneObject> m_Content;
    /// Holds the price and the button, for a choice that is locked.
    Ref<SceneObject> m_BuyAppearance;
    Ref<Text> m_Price;
    Ref<Button> m_BuyButton;
    /// Its layer of the mirror.
    Ref<Image> m_Worn;
    FIELDS(CustomTabPage, m_TabButton, m_OpenMark, m_Panel, m_Content, m_BuyAppearance, m_Price, m_BuyButton, m_Worn)
};

/// The window that selects and creates characters after the login, and serves as the hairdresser in the world.
/// The lobby's packets and its buttons set the step; each frame shows the step that is set.
class UICharacterCreation : public Component, public ICharacterWindow {
public:
    COMPONENT(UICharacterCreation, Component, m_Panel, m_SelectionPanel, m_RacePanel, m_CharCustomPanel,
              m_CharNamePanel, m_BypassCharCreation, m_BypassCharCustom, m_DummyPlayerPrefab, m_NextButton,
              m_EnterButton, m_NameInputField, m_NameInput, m_NameCharacterViewer, m_UnlockSlotsIndex,
              m_MaxCharacterSlot, m_MaxDisplayed, m_CharacterSlotContainer, m_CharacterSlotPrefab, m_LeftCarouselArrow,
              m_RightCarouselArrow, m_PlayButton, m_DeleteButton, m_DeleteCharacterModal, m_LockingBackground,
              m_DeleteInputField, m_DeleteChacterName, m_UIChooseRaces, m_UICharacterRaceViewers, m_RaceChoices,
              m_FaceCustomElements, m_HairCustomElements, m_SwapColorFurElements, m_SwapColorHairElements, m_TabPages,
              m_CustomElementPrefab, m_UICharacterCustomViewer, m_ValidateCustomizationButton, m_CharRaceTitle,
              m_CharCustomTitle, m_CharNameTitle, m_CharRaceStepChooser, m_CharRaceValidation, m_CharRaceStepBack,
              m_CharCustomStepChooser, m_HairdresserStepToNameChooser, m_HairDresserStepToRaceChooser,
              m_CharNameStepChoose, m_NameValidationButton, m_LeaveButton, m_TextTovraCoins, m_PlayerTovraCoinAmount,
              m_UIUnlockAppearencePopup, m_UIBuyedFeedback)
    HANDLERS(Hide, NextStep, PreviousStep, CreateNewCharacter, EnterInGame, DeleteCharacter, ValidateCharacterDelete,
             CloseDeleteCharacterModal, ViewLeft, ViewRight, ChooseFox, ChooseHuman, ChooseLizard, ChoosePig, ChooseCat,
             SetTabToFace, SetTabToHair, SetTabToSwapColorFur, SetTabToSwapColorHair, ValidateRace, ValideHairdresser)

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

    // The race step (CharacterRaces.cpp)

    void ChooseFox() { SelectRace(eRace::Fox); }
    void ChooseHuman() { SelectRace(eRace::Human); }
    void ChooseLizard() { SelectRace(eRace::Lezard); }
    void ChoosePig() { SelectRace(eRace::Pig); }
    void ChooseCat() { SelectRace(eRace::Cat); }

    // The customisation step (CharacterCustomisation.cpp)

    /// Nothing happens for a tab that this visit does not cover.
    void SetTab(eCharCustomTab tab);
    void SetTabToFace() { SetTab(eCharCustomTab::Face); }
    void SetTabToHair() { SetTab(eCharCustomTab::Hair); }
    void SetTabToSwapColorFur() { SetTab(eCharCustomTab::SwapColorFur); }
    void SetTabToSwapColorHair() { SetTab(eCharCustomTab::SwapColorHair); }
    void RefreshCurrentTab() { SetTab(m_ActiveCustomTab); }

    // The hairdresser (CharacterHairdresser.cpp)

    /// For a visit that has no customisation step.
    void ValidateRace();
    void ValideHairdresser();
    void OnHairdresserValidation() override;
    void SetTovraCoins(std::int64_t balance);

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

    // The race step

    void InitRacesPanel();
    void InitDummyRacePlayer(eRace race, std::size_t position);
    void SelectRace(eRace race);
    void RedrawFirstPreview();

    std::vector<Ref<UIChooseRace>> m_UIChooseRaces;
    std::array<Ref<UICharacterViewer>, kPreviewCount> m_UICharacterRaceViewers;
    bool m_IsRacePanelInit = false;

    // The choices of appearance (CharacterChoices.cpp)

    /// Those of the chosen race, or else of the local player's. Throws when that is no race.
    const RaceChoices& PossibleVisuals();
    Choices ChoicesOf(eCharCustomTab tab);
    /// Null for the race's own look.
    const ICustomisationElement* ChoiceIn(const PhysicalCharacteristic& look, eCharCustomTab tab);
    /// Those that can be locked, which the hair colours cannot.
    Choices GetAllCustomElements();
    void SetCustomisationElements(const HairdresserContentDelivery& offers);
    LockedAppearences GetLockedAppearences();
    bool CheckIfAppearanceUnlock();

    std::vector<RaceChoices> m_RaceChoices = RaceChoices::Defaults();
    std::vector<FaceCustomElement> m_FaceCustomElements;
    std::vector<HairCustomElement> m_HairCustomElements;
    std::vector<SwapColorElement> m_SwapColorFurElements;
    std::vector<SwapColorElement> m_SwapColorHairElements;

    // The customisation step

    void InitDummyPlayerCustomisation();
    void InitCustomPanel();
    /// All but the hair colour.
    void ForgetChosenLook();
    bool MayOpen(eCharCustomTab tab) const;
    void SetFirstTab();
    void SetTabContent(eCharCustomTab tab);
    void Choose(eCharCustomTab tab, const ICustomisationElement& choice);
    void ShowWornChoices();
    const CustomTabPage& PageOf(eCharCustomTab tab) const { return m_TabPages.at(static_cast<std::size_t>(tab)); }

    std::array<CustomTabPage, static_cast<std::size_t>(eCharCustomTab::None)> m_TabPages;
    Ref<UICustomElement> m_CustomElementPrefab;
    Ref<UICharacterViewer> m_UICharacterCustomViewer;
    Ref<Button> m_ValidateCustomizationButton;
    eCharCustomTab m_ActiveCustomTab = eCharCustomTab::Face;
    bool m_IsCustomDummyPlayerInit = false;
    bool m_IsBuyButtonInit = false;

    // The hairdresser

    /// Gives the steps the titles and the buttons of the mode.
    void ArrangeStepPanels();
    void InitHairDresserRacePanel();
    void InitHairDresserCustomPanel();
    void InitHairDresserNamePanel();
    void SetHairDresserPlayerForCustomisation();
    void TakePlayersLook(Player& preview);
    /// Opens the unlock popup. False when nothing that is chosen is locked.
    bool OfferLockedChoices();

    Ref<Text> m_CharRaceTitle;
    Ref<Text> m_CharCustomTitle;
    Ref<Text> m_CharNameTitle;
    Ref<SceneObject> m_CharRaceStepChooser;
    Ref<SceneObject> m_CharRaceValidation;
    Ref<SceneObject> m_CharRaceStepBack;
    Ref<SceneObject> m_CharCustomStepChooser;
    Ref<SceneObject> m_HairdresserStepToNameChooser;
    Ref<SceneObject> m_HairDresserStepToRaceChooser;
    Ref<SceneObject> m_CharNameStepChoose;
    Ref<SceneObject> m_NameValidationButton;
    Ref<SceneObject> m_LeaveButton;
    Ref<SceneObject> m_TextTovraCoins;
    Ref<Text> m_PlayerTovraCoinAmount;
    Ref<UIUnlockAppearencePopup> m_UIUnlockAppearencePopup;
    Ref<UIBuyedFeedback> m_UIBuyedFeedback;
    /// The name in the request that the lobby has yet to accept.
    std::string m_NewName;
    bool m_IsHairdresserRacePanelInit = false;
    bool m_IsHairdresserNamePanelInit = false;
};

}  // namespace ebrin
