/*
 * Registers three vendor views as components and makes the pet view forget its item when the world
 * announces a cleared slot.
 */
#include "frontend/shop/VendorViews.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "hud/slots/UIDragAndDropable.h"
#include "hud/slots/UIShowToolTip.h"
#include "world/WorldNotices.h"

namespace ebrin {

REGISTER_COMPONENT(UINpcPetRevive);
REGISTER_COMPONENT(UINpcGuildManagement);
REGISTER_COMPONENT(UINpcTradingSlot);

void UINpcPetRevive::OnCreate() {
    // Back to the starting value of -1, meaning no item.
    WorldNotices::m_PetReviveSlotCleared.Connect(this, [this] { itemIndex = -1; });
}

}  // namespace ebrin
