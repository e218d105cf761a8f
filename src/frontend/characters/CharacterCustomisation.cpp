/*
 * Runs the tabs where a look is put together. SetTab switches the panels and has SetTabContent
 * make a button for each choice, whose click calls Choose. Choose writes the choice twice: to
 * m_ChosenLook, by which the locks are checked, and to the first preview, which is drawn.
 * ShowWornChoices then reads the preview, not m_ChosenLook, to mark the buttons and fill the
 * mirror.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "frontend/characters/Previews.h"
#include "frontend/characters/UICharacterCreation.h"
#include "frontend/hairdresser/CustomisationElements.h"
#include "frontend/hairdresser/UICustomElement.h"
#include "hud/registry/BalancePrefabs.h"
#include "net/lobby/LobbyNetworkManager.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

// The order decides which tab SetFirstTab opens: if the mode allows only hair and colours, it is
// Hair.
constexpr std::array kCustomTabs{eCharCustomTab::Face, eCharCustomTab::Hair, eCharCustomTab::SwapColorFur,
                                 eCharCustomTab::SwapColorHair};

void Wear(PhysicalCharacteristic& look, eCharCustomTab tab, const ICustomisationElement& choice) {
    const auto visual = static_cast<std::uint32_t>(choice.GetVisualId());
    const std::pair<std::uint32_t, std::uint32_t> color(choice.GetSwapColorId().m_Id, choice.GetSwapColorId().m_Index);
    switch (tab) {
        case eCharCustomTab::Face: look.m_VisageVisualId = visual; break;
        case eCharCustomTab::Hair: look.m_HairVisualId = visual; break;
        case eCharCustomTab::SwapColorFur: std::tie(look.m_FurSwapColorId, look.m_FurSwapColorIndex) = color; break;
        case eCharCustomTab::SwapColorHair: std::tie(look.m_HairSwapColorId, look.m_HairSwapColorIndex) = color; break;
        case eCharCustomTab::None: break;
    }
}

/// Under a cut, a face shows without the race's own hair, which would stand out through the cut.
AssetRef<Sprite> MirrorIcon(const ICustomisationElement& worn, bool isUnderACut) {
    const auto* face = dynamic_cast<const FaceCustomElement*>(&worn);
    // The cast gives null for anything but a face. Such a choice keeps its ordinary icon, as does
    // a face without a bare version.
    return face && isUnderACut && face->m_VisualBareFaceIcon ? face->m_VisualBareFaceIcon : worn.GetSpriteIcon();
}

}  // namespace

void UICharacterCreation::InitDummyPlayerCustomisation() {
    // The exchange raises the flag and returns its old value, so the preview is set up once until
    // the flag is lowered. InitHairDresserCustomPanel uses the same flag: whichever of the two
    // runs first keeps the other from doing its work.
    if (!std::exchange(m_IsCustomDummyPlayerInit, true)) InitDummyRacePlayer(m_Race, 0);
}

void UICharacterCreation::InitCustomPanel() {
    m_IsBuyButtonInit = true;
    m_ValidateCustomizationButton->m_OnClick.SetListener(this, &UICharacterCreation::NextStep);
    ForgetChosenLook();
    RefreshCurrentTab();
}

void UICharacterCreation::ForgetChosenLook() {
    // Fields that are not named here go back to their defaults, so only the hair colour survives.
    // The right side is built from the old look before the assignment replaces it.
    m_ChosenLook = {.m_HairSwapColorId = m_ChosenLook.m_HairSwapColorId,
                    .m_HairSwapColorIndex = m_ChosenLook.m_HairSwapColorIndex};
}

// Limits tabs only at the hairdresser, and not while a character is created. There the two colour
// tabs share one mode: with CharacterSwapColorCustom alone, Face and Hair stay shut and both
// colour tabs open. None is let through, which allows SetTab to close every panel.
bool UICharacterCreation::MayOpen(eCharCustomTab tab) const {
    using enum eCreationMode;
    if (!m_IsHairdresserActive || HasCreationMode(CharacterCreation) || tab == eCharCustomTab::None) return true;
    if (tab == eCharCustomTab::Face) return HasCreationMode(CharacterFaceCustom);
    return HasCreationMode(tab == eCharCustomTab::Hair ? CharacterHairCustom : CharacterSwapColorCustom);
}

void UICharacterCreation::SetFirstTab() {
    const auto first = std::ranges::find_if(kCustomTabs, [this](eCharCustomTab tab) { return MayOpen(tab); });
    // None when the mode allows no tab: SetTab then hides all the panels and tab buttons.
    SetTab(first == kCustomTabs.end() ? eCharCustomTab::None : *first);
}

void UICharacterCreation::SetTab(eCharCustomTab tab) {
    if (!MayOpen(tab)) return;
    m_ActiveCustomTab = tab;
    for (const eCharCustomTab other : kCustomTabs) {
        PageOf(other).m_Panel->SetActive(other == tab);
        PageOf(other).m_OpenMark->SetActive(other == tab);
        PageOf(other).m_TabButton->SetActive(MayOpen(other));
    }
    if (tab != eCharCustomTab::None) SetTabContent(tab);
}

void UICharacterCreation::SetTabContent(eCharCustomTab tab) {
    const Choices choices = ChoicesOf(tab);
    const auto buttons =
        UIUtils::BalancePrefabs(m_CustomElementPrefab, static_cast<int>(choices.size()), PageOf(tab).m_Content);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        buttons[i]->SetData(*choices[i]);
        // The pointer is captured by value because the list of choices ends with this call, while
        // the element lives on in its member vector.
        buttons[i]->m_Button->m_OnClick.SetListener(this, [this, tab, choice = choices[i]] { Choose(tab, *choice); });
    }
    // Its choice may have been bought, or forgotten, since the price was shown.
    const ICustomisationElement* chosen = ChoiceIn(m_ChosenLook, tab);
    if (!chosen || chosen->IsEnable()) PageOf(tab).m_BuyAppearance->SetActive(false);
    PageOf(eCharCustomTab::Face).m_BuyAppearance->SetActive(false);
    ShowWornChoices();
}

// A locked choice can be tried on: the preview wears it while its price and buy button are shown.
// The first preview must exist, as it is dereferenced at once.
void UICharacterCreation::Choose(eCharCustomTab tab, const ICustomisationElement& choice) {
    Player& preview = *m_DummyPlayers.front();
    Wear(m_ChosenLook, tab, choice);
    Wear(preview.m_Characteristic, tab, choice);
    if (tab == eCharCustomTab::Face) Previews::SetFace(preview, choice.GetVisualId());
    if (tab == eCharCustomTab::Hair) Previews::SetHair(preview, choice.GetVisualId());
    preview.RefreshForDummyPlayer();

    const CustomTabPage& page = PageOf(tab);
    page.m_BuyAppearance->SetActive(!choice.IsEnable());
    page.m_Price->SetText(std::to_string(choice.GetPrice()));
    // Holds the element by reference, so the shop id is read at the moment of the click.
    page.m_BuyButton->m_OnClick.SetListener(this, [&choice] {
        LobbyNetworkManager::SendTryBuyServiceClient({{choice.GetShopId(), 1}});
    });
    ShowWornChoices();
    // Comes after m_ChosenLook is written, since the check reads it. A locked choice made earlier
    // in another tab also keeps the next step closed.
    m_CanGoToNextStep = CheckIfAppearanceUnlock();
}

/// Marks them among the buttons, and puts them together in the mirror.
void UICharacterCreation::ShowWornChoices() {
    const Ref<Player> preview = m_DummyPlayers.front();
    if (!preview) return;
    const bool isUnderACut = ChoiceIn(preview->m_Characteristic, eCharCustomTab::Hair) != nullptr;
    for (const eCharCustomTab tab : kCustomTabs) {
        const ICustomisationElement* worn = ChoiceIn(preview->m_Characteristic, tab);
        // Closed tabs have inactive panels. Without Inactive::Include their buttons would be
        // passed over and keep an outdated mark.
        for (const auto& button : PageOf(tab).m_Content->GetComponentsInChildren<UICustomElement>(Inactive::Include))
            button->SetSelected(button->m_CustomisationElement == worn);

        // A face that is not one of this race's shows as its first.
        const Choices choices = ChoicesOf(tab);
        // Replaced only after the buttons are marked, so a face of another race gives the mirror a
        // picture but leaves no button selected.
        if (tab == eCharCustomTab::Face && !choices.empty() && std::ranges::count(choices, worn) == 0)
            worn = choices.front();
        // An element with the id kNoHair can be worn and marked like the others, but it leaves its
        // place in the mirror empty.
        const bool isSeen = worn && worn->GetVisualId() != HairCustomElement::kNoHair;
        PageOf(tab).m_Worn->SetSprite(isSeen ? MirrorIcon(*worn, isUnderACut) : nullptr);
    }
}

}  // namespace ebrin
