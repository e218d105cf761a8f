/*
 * Lights the icon that matches the kind of an option, looked up in the slot's list of kind and
 * icon pairs.
 */
#include "hud/dialogue/UINpcButtonSlotGeneral.h"

#include <algorithm>

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace ebrin {

REGISTER_COMPONENT(UINpcButtonSlotGeneral);

void UINpcButtonSlotGeneral::ResetIcon() {
    for (const NpcButtonAndIcon& row : m_ListButtonsIcon) row.m_Icon->SetActive(false);
}

// Clears the icons first, since the slot may still show that of an earlier option. A kind that
// isn't in the list leaves them all dark.
void UINpcButtonSlotGeneral::ActiveIcon(NPCMenuButtons kind) {
    ResetIcon();
    const auto row = std::ranges::find(m_ListButtonsIcon, kind, &NpcButtonAndIcon::m_Option);
    if (row != m_ListButtonsIcon.end()) row->m_Icon->SetActive(true);
}

bool UINpcButtonSlotGeneral::HasIcon(NPCMenuButtons kind) const {
    return std::ranges::count(m_ListButtonsIcon, kind, &NpcButtonAndIcon::m_Option) > 0;
}

}  // namespace ebrin
