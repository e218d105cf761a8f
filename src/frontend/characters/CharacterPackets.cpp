/*
 * Turns what the lobby sends into the window's mode, step and data. The handlers draw no step
 * themselves: OnUpdate picks up the new values on its next run. Plain creation is entered before
 * the step is set, so a hairdresser's visit that was open ends first.
 */
#include <algorithm>

#include "frontend/characters/UICharacterCreation.h"
#include "frontend/hairdresser/UIBuyedFeedback.h"
#include "frontend/hairdresser/UIUnlockAppearencePopup.h"

namespace ebrin {

void UICharacterCreation::OnCharactersAvailable(const CharactersAvailableMsg& packet) {
    EnterPlainCreation();
    m_CreationStep = eCharCreationStep::Selection;
    m_AvailableCharacters = packet;
    // An index into the list before would keep an empty account from going on to creation.
    m_SelectedCharIndex = -1;
    m_SelectionNeedRefresh = true;
    Show();
}

void UICharacterCreation::OnCreateCharacter(const CharactersCreationMsg& packet) {
    EnterPlainCreation();
    m_CreationStep = eCharCreationStep::ChooseName;
    m_BaseVisualEquipments = packet.m_BaseEquipmentForCreation;
    Show();
}

void UICharacterCreation::OnBaseEquipment(const SendBaseEquipements& packet) {
    m_BaseVisualEquipments = packet.m_BaseEquipment;
    // Slots of characters without equipment of their own are dressed from this list, so they are
    // rebuilt.
    m_SelectionNeedRefresh = true;
}

void UICharacterCreation::OnHairdresserContent(const HairdresserContentDelivery& packet) {
    SetCustomisationElements(packet);
    // A refresh brings new offers but leaves the mode and the step alone, as the second test is
    // then skipped.
    if (!packet.m_IsRefresh && SetCreationMode(static_cast<eCreationMode>(packet.m_CreationMode))) Show();
}

void UICharacterCreation::OnBuyResponse(const ResponseBuyShopClient& packet) {
    Choices choices = GetAllCustomElements();
    // Keeps the choices that the answer lists: with shop ids 4, 7 and 9 on offer and an order for
    // 7, just 7 stays.
    std::erase_if(choices, [&](const ICustomisationElement* choice) {
        return std::ranges::count(packet.m_BuyedInfo, choice->GetShopId(), &ShopOrder::first) == 0;
    });
    const bool success = packet.m_BuyOpStatus == eBuyOpStatus::Success;
    m_UIUnlockAppearencePopup->Hide();
    m_UIBuyedFeedback->SetDataAndShow(choices, success, static_cast<eClientStrings>(packet.m_ClientTraductionKey));

    if (success) m_OnlyLobbyWhenNotServerConnectedTovraCoinAmount = packet.m_RemainingTovraCoinAmount;
    SetTovraCoins(packet.m_RemainingTovraCoinAmount);
}

void UICharacterCreation::OnTovraCoinAmount(const TovraCoinAmountResponseClient& packet) {
    m_OnlyLobbyWhenNotServerConnectedTovraCoinAmount = packet.m_Error ? 0 : packet.m_TovraCoinAmount;
    SetTovraCoins(packet.m_TovraCoinAmount);
}

}  // namespace ebrin
