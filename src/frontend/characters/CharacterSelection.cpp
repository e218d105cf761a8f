/*
 * Shows the account's characters in a carousel of slots, and sends the requests to play or delete
 * the selected one. New data and carousel moves just raise the refresh flag; the next frame then
 * rebuilds the slots and selects the leftmost if it holds a character. When nothing is selected
 * after that, the step goes on to creation. Slots, names and requests share one index, which
 * counts from the account's first character and not from the first slot in view.
 */
#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/text/Characters.h"
#include "frontend/characters/Previews.h"
#include "frontend/characters/UICharacterCreation.h"
#include "frontend/characters/UICharacterSlot.h"
#include "hud/registry/BalancePrefabs.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

/// The lobby's arrays run side by side, but nothing makes them equally long.
template <class T>
T EntryOrBlank(const std::vector<T>& entries, int index) {
    // Past the end a blank value is returned: with two names, index 2 gives an empty string. The
    // index must not be negative, since only the upper end is tested.
    return index < std::ssize(entries) ? entries[static_cast<std::size_t>(index)] : T();
}

}  // namespace

void UICharacterCreation::UpdateSelectionStep() {
    // Comes before the test of the selection: a new list resets the index to -1, and the rebuild
    // sets it again.
    RefreshSelectionSlot();
    ShowStepPanel(m_SelectionPanel);
    if (m_SelectedCharIndex < 0) return CreateNewCharacter();

    if (!Input::GetKeyDown(KeyCode::Return)) return;
    if (m_DeleteCharacterModal->IsActive()) {
        ValidateCharacterDelete();
    } else {
        EnterInGame();
    }
}

void UICharacterCreation::RefreshSelectionSlot() {
    if (!std::exchange(m_SelectionNeedRefresh, false)) return;
    UnselectAllSlot();
    ToggleEnableCarouselArrows();

    const auto& names = m_AvailableCharacters.m_CharacterNames;
    // With the carousel at 1 and three slots in view, they stand for indexes 1, 2 and 3.
    int index = m_CurrentCarouselIndex;
    for (const auto& slot : UIUtils::BalancePrefabs(m_CharacterSlotPrefab, m_MaxDisplayed, m_CharacterSlotContainer)) {
        const bool isUnlocked = std::ranges::count(m_UnlockSlotsIndex, index) > 0;
        const Ref<Player> preview = index < std::ssize(names) ? InitDummyPlayerSelection(index) : nullptr;
        slot->SetData(isUnlocked, preview, EntryOrBlank(names, index), index, *m_PlayerLocal);
        // The listener holds a copy of the slot, because the loop variable is gone when the click
        // comes.
        slot->m_SelectButton->m_OnClick.SetListener(this, [this, slot] { SelectSlot(*slot); });
        slot->m_CreateButton->m_OnClick.SetListener(this, &UICharacterCreation::CreateNewCharacter);
        if (preview && index == m_CurrentCarouselIndex) SelectSlot(*slot);
        ++index;
    }
}

Ref<Player> UICharacterCreation::InitDummyPlayerSelection(int index) {
    std::vector<ItemVisualInformation> looks = EntryOrBlank(m_AvailableCharacters.m_EquipementVisuals, index);
    if (looks.empty()) {
        looks = m_BaseVisualEquipments;
        // The cast to 16 bits in SetVisualEquipmentForPlayer would turn an id of -1 into 65535.
        std::erase_if(looks, [](const ItemVisualInformation& look) { return look.m_ItemVisualId < 0; });
    }

    const Ref<Player> preview = MakePreview();
    preview->m_Characteristic = EntryOrBlank(m_AvailableCharacters.m_PhysicalCharacteristic, index);
    Previews::SetRace(*preview, static_cast<eRace>(preview->m_Characteristic.m_Race));
    Previews::SetVisualEquipmentForPlayer(looks, *preview);
    preview->RefreshForDummyPlayer();
    return preview;
}

void UICharacterCreation::SelectSlot(UICharacterSlot& slot) {
    UnselectAllSlot();
    slot.SetSelected(true);
    m_SelectedCharIndex = slot.m_CharacterIndex;
}

void UICharacterCreation::UnselectAllSlot() {
    for (const auto& slot : m_CharacterSlotContainer->GetComponentsInChildren<UICharacterSlot>())
        slot->SetSelected(false);
}

void UICharacterCreation::ToggleEnableCarouselArrows() {
    m_LeftCarouselArrow->SetInteractable(m_CurrentCarouselIndex > 0);
    m_RightCarouselArrow->SetInteractable(HasSlotsToTheRight());
}

void UICharacterCreation::ViewLeft() {
    // The arrows change at the next rebuild, so a second click before it is stopped here.
    if (m_CurrentCarouselIndex <= 0) return;
    --m_CurrentCarouselIndex;
    m_SelectionNeedRefresh = true;
}

void UICharacterCreation::ViewRight() {
    if (!HasSlotsToTheRight()) return;
    ++m_CurrentCarouselIndex;
    m_SelectionNeedRefresh = true;
}

void UICharacterCreation::EnterInGame() {
    // Keeps a second click from sending another request; EnablePlayAndDeleteButtons lifts the
    // lock.
    m_PlayButton->SetInteractable(false);
    m_DeleteButton->SetInteractable(false);
    LobbyConnector::Send(CharacterSelectMsg{.m_Index = m_SelectedCharIndex});
}

void UICharacterCreation::EnablePlayAndDeleteButtons() {
    m_PlayButton->SetInteractable(true);
    m_DeleteButton->SetInteractable(true);
}

void UICharacterCreation::DeleteCharacter() {
    // While open, the modal hangs under the canvas; closing returns it to the parent that OnCreate
    // stored.
    m_DeleteCharacterModal->SetParent(Object().GetComponentInParents<Canvas>()->Object(), Keep::Local);
    m_DeleteCharacterModal->SetActive(true);
    m_LockingBackground->SetActive(true);
    m_DeleteInputField->Focus();
}

void UICharacterCreation::CloseDeleteCharacterModal() {
    m_DeleteCharacterModal->SetParent(m_DeleteCharacterModalParent, Keep::Local);
    m_DeleteCharacterModal->SetActive(false);
    m_LockingBackground->SetActive(false);
}

void UICharacterCreation::ValidateCharacterDelete() {
    auto& names = m_AvailableCharacters.m_CharacterNames;
    if (m_SelectedCharIndex < 0 || m_SelectedCharIndex >= std::ssize(names)) return;
    // Case does not count, so typing mira confirms Mira.
    if (Characters::ToLower(m_DeleteChacterName->GetText()) !=
        Characters::ToLower(EntryOrBlank(names, m_SelectedCharIndex)))
        return;

    LobbyConnector::Send(CharacterDeleteMsg{.m_Index = m_SelectedCharIndex});
    CloseDeleteCharacterModal();
    m_DeleteInputField->SetText("");
    // The last character leaves the list at once; with more of them, the names stay until
    // OnCharactersAvailable replaces the list.
    if (names.size() == 1) {
        names.clear();
        m_SelectionNeedRefresh = true;
    }
}

}  // namespace ebrin
