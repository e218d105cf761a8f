/*
 * Turns ids into pointers to customisation elements, for the tabs, for a worn look and for the
 * shop's locks. ChoicesOf resolves the lists of the current race, and ChoiceIn what a look wears.
 * SetCustomisationElements sets the locks, which GetLockedAppearences then reads for the choices
 * in m_ChosenLook. The pointers lead into the member vectors, so choices can be compared by
 * address, but a vector that reallocates leaves them dangling.
 */
#include <algorithm>

#include "frontend/characters/UICharacterCreation.h"
#include "world/player/Player.h"

// The lists of choices: which a race has, which are worn, and which are locked.

namespace ebrin {
namespace {

template <class Element>
void AppendChoices(Choices& choices, std::vector<Element>& elements) {
    for (Element& element : elements) choices.push_back(&element);
}

/// By the id of a face or of hair, or by a colour. Null when there is none.
template <class Element, class Id>
ICustomisationElement* FindChoice(std::vector<Element>& elements, const Id& id) {
    const auto found = std::ranges::find_if(elements, [&](const Element& element) {
        if constexpr (std::same_as<Id, SwapColorId>) {
            return element.GetSwapColorId() == id;
        } else {
            // Wear stores the id as unsigned, so it is cast back to compare two signed values.
            return element.GetVisualId() == static_cast<int>(id);
        }
    });
    return found == elements.end() ? nullptr : &*found;
}

/// An id without an entry is skipped.
template <class Element, class Id>
Choices FindChoices(std::vector<Element>& elements, const std::vector<Id>& ids) {
    Choices choices;
    for (const Id& id : ids) {
        if (ICustomisationElement* choice = FindChoice(elements, id)) choices.push_back(choice);
    }
    return choices;
}

// Keeps the shop id and the price on the element itself, where Choose finds them for its buy
// button. An offer without a matching element is skipped.
template <class Offer>
void LockChoice(ICustomisationElement* choice, const Offer& offer) {
    if (!choice) return;
    choice->SetEnable(false);
    choice->SetShopId(offer.m_ShopId);
    choice->SetPrice(offer.m_Price);
}

SwapColorId ColorOf(std::uint32_t id, std::uint32_t index) {
    return {static_cast<int>(id), static_cast<int>(index)};
}

}  // namespace

const RaceChoices& UICharacterCreation::PossibleVisuals() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // MAX means that no race is chosen yet. The local player's is then kept in m_Race, so later
    // calls no longer ask the player.
    if (m_Race == eRace::MAX && player) m_Race = static_cast<eRace>(player->m_Characteristic.m_Race);

    const auto index = static_cast<std::uint8_t>(m_Race);
    // Without a local player m_Race can still be MAX here. The last race that passes is the size
    // less one: with 5 lists, index 4.
    if (index >= m_RaceChoices.size())
        throw std::runtime_error("No race was selected nor visual list wasn't implemented for this new race...");
    return m_RaceChoices[index];
}

Choices UICharacterCreation::ChoicesOf(eCharCustomTab tab) {
    // Asked for before the tab is known, so a race without lists throws even for the hair colours,
    // which don't depend on the race.
    const RaceChoices& race = PossibleVisuals();
    Choices choices;
    switch (tab) {
        case eCharCustomTab::Face: return FindChoices(m_FaceCustomElements, race.m_VisualId);
        case eCharCustomTab::Hair: return FindChoices(m_HairCustomElements, race.m_HairVisualId);
        case eCharCustomTab::SwapColorFur: return FindChoices(m_SwapColorFurElements, race.m_SwapColorsId);
        case eCharCustomTab::SwapColorHair: AppendChoices(choices, m_SwapColorHairElements); break;
        case eCharCustomTab::None: break;
    }
    return choices;
}

// Searches the elements of all races, so a look can give a face that ChoicesOf doesn't list for
// the current one. ShowWornChoices handles that case.
const ICustomisationElement* UICharacterCreation::ChoiceIn(const PhysicalCharacteristic& look, eCharCustomTab tab) {
    switch (tab) {
        case eCharCustomTab::Face: return FindChoice(m_FaceCustomElements, look.m_VisageVisualId);
        case eCharCustomTab::Hair: return FindChoice(m_HairCustomElements, look.m_HairVisualId);
        case eCharCustomTab::SwapColorFur:
            return FindChoice(m_SwapColorFurElements, ColorOf(look.m_FurSwapColorId, look.m_FurSwapColorIndex));
        case eCharCustomTab::SwapColorHair:
            return FindChoice(m_SwapColorHairElements, ColorOf(look.m_HairSwapColorId, look.m_HairSwapColorIndex));
        case eCharCustomTab::None: break;
    }
    return nullptr;
}

// Hair colours are left out: the offers have no list for them, and GetLockedAppearences doesn't
// ask about them.
Choices UICharacterCreation::GetAllCustomElements() {
    Choices choices;
    AppendChoices(choices, m_FaceCustomElements);
    AppendChoices(choices, m_HairCustomElements);
    AppendChoices(choices, m_SwapColorFurElements);
    return choices;
}

void UICharacterCreation::SetCustomisationElements(const HairdresserContentDelivery& offers) {
    // Everything is freed before the offers lock it again, so an element that is absent from a new
    // delivery becomes available.
    for (ICustomisationElement* choice : GetAllCustomElements()) choice->SetEnable(true);
    for (const auto& offer : offers.m_FaceElements)
        LockChoice(FindChoice(m_FaceCustomElements, offer.m_ServiceId), offer);
    for (const auto& offer : offers.m_HairElements)
        LockChoice(FindChoice(m_HairCustomElements, offer.m_ServiceId), offer);
    for (const auto& offer : offers.m_SwapColorFurElements)
        LockChoice(FindChoice(m_SwapColorFurElements, SwapColorId{offer.m_ServiceId, offer.m_ServiceIdIndex}), offer);
    if (offers.m_IsRefresh) RefreshCurrentTab();
}

LockedAppearences UICharacterCreation::GetLockedAppearences() {
    const auto locked = [this](eCharCustomTab tab) {
        // Null both for a free choice and for an id without an element, so neither is reported as
        // locked.
        const ICustomisationElement* choice = ChoiceIn(m_ChosenLook, tab);
        return choice && !choice->IsEnable() ? choice : nullptr;
    };
    return {locked(eCharCustomTab::Face), locked(eCharCustomTab::Hair), locked(eCharCustomTab::SwapColorFur)};
}

bool UICharacterCreation::CheckIfAppearanceUnlock() {
    return GetLockedAppearences() == LockedAppearences();
}

}  // namespace ebrin
