/*
 * Adds marks for the empty and ready codes to the base's race icons.
 */
#include "hud/queue/UILFGPlayerSlot.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(UILFGPlayerSlot);

void UILFGPlayerSlot::SetRace(std::int8_t race) {
    RaceIcons::SetRace(race);
    m_None->SetActive(race == kEmpty);
    m_Ready->SetActive(race == kReady);
}

}  // namespace ebrin
