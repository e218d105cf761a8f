#include "frontend/hairdresser/UIChooseRace.h"

#include <algorithm>

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/text/ClientScriptableString.h"

namespace ebrin {
namespace {

struct RaceTexts {
    std::string_view m_Name;
    eClientStrings m_Description;
    eClientStrings m_Bonus;
};

const RaceTexts& TextsOfRace(eRace race) {
    using enum eClientStrings;
    // In the order of eRace, and then for any other value.
    static constexpr RaceTexts kTexts[] = {
        {"Vulpian", CharCreatFoxResume, FoxBonus},           {"Denelite", CharCreateHumanResume, HumanBonus},
        {"Ophimander", CharCreateLizardResume, LizardBonus}, {"Cerbali", CharCreatePigResume, PigBonus},
        {"Azralian", CharCreateCatResume, CatBonus},         {"Failed miserably.", CharCreatePigResume, PigBonus},
    };
    return kTexts[std::min<std::size_t>(static_cast<std::uint8_t>(race), std::size(kTexts) - 1)];
}

}  // namespace

REGISTER_COMPONENT(UIChooseRace);

std::string_view UIChooseRace::GetRaceName(eRace race) {
    return TextsOfRace(race).m_Name;
}

eClientStrings UIChooseRace::GetDescriptionForRace(eRace race) {
    return TextsOfRace(race).m_Description;
}

eClientStrings UIChooseRace::GetBonusStringForRace(eRace race) {
    return TextsOfRace(race).m_Bonus;
}

void UIChooseRace::SetSelected(bool selected) {
    m_RaceName->SetText(std::string(GetRaceName(m_Race)));
    m_Description->SetText(Localised(GetDescriptionForRace(m_Race)));
    m_BonusText->SetText(Localised(GetBonusStringForRace(m_Race)));
    m_Arrow->SetActive(selected);
    m_Selector->SetActive(selected);
    m_Description->Object().SetActive(selected);
}

}  // namespace ebrin
