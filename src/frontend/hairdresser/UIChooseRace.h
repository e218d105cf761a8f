#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/records/Look.h"
#include "foundation/text/ClientStringKeys.h"

namespace ebrin {

class Text;

/// The card of one race.
class UIChooseRace : public Component {
public:
    COMPONENT(UIChooseRace, Component, m_Race, m_Arrow, m_Selector, m_Description, m_RaceName, m_BonusText)

    static std::string_view GetRaceName(eRace race);
    static eClientStrings GetDescriptionForRace(eRace race);
    static eClientStrings GetBonusStringForRace(eRace race);

    /// Also writes its texts.
    void SetSelected(bool selected);

    eRace m_Race = eRace::Fox;

private:
    Ref<SceneObject> m_Arrow;
    Ref<SceneObject> m_Selector;
    Ref<Text> m_Description;
    Ref<Text> m_RaceName;
    Ref<Text> m_BonusText;
};

}  // namespace ebrin
