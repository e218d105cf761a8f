/*
 * Compares the race code with each known race and switches that race's object to match, so the
 * icon of an earlier race goes off in the same call.
 */
#include "hud/party/RaceIcons.h"

#include "engine/scene/Register.h"
#include "foundation/records/Look.h"
#include "hud/layout/OptionalParts.h"

namespace ebrin {

REGISTER_COMPONENT(RaceIcons);

void RaceIcons::SetRace(std::int8_t race) {
    const eRace shown{race};
    // The objects are optional, as a view need not have one for each race.
    ShowIfPresent(m_Fox, shown == eRace::Fox);
    ShowIfPresent(m_Human, shown == eRace::Human);
    ShowIfPresent(m_Lezard, shown == eRace::Lezard);
    ShowIfPresent(m_Pig, shown == eRace::Pig);
    ShowIfPresent(m_Cat, shown == eRace::Cat);
}

}  // namespace ebrin
