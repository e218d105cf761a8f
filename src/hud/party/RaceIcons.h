#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// A view with an object for each race, of which one at most is shown.
class RaceIcons : public Component {
public:
    COMPONENT(RaceIcons, Component, m_Fox, m_Human, m_Lezard, m_Pig, m_Cat)

    /// A code that is no race shows none.
    virtual void SetRace(std::int8_t race);

private:
    OptionalRef<SceneObject> m_Fox, m_Human, m_Lezard, m_Pig, m_Cat;
};

}  // namespace ebrin
