/*
 * Registers five trading and adventure pass views as components, so that they are known by type;
 * no behaviour is added here.
 */
#include "frontend/trade/TradeViews.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace ebrin {

REGISTER_COMPONENT(UIPlayerTradingSlot);
REGISTER_COMPONENT(UIPlayerTrading);
REGISTER_COMPONENT(UIMenuPlayerTrading);
REGISTER_COMPONENT(UIPlayerRecapElem);
REGISTER_COMPONENT(UIAdventurePassItem);

}  // namespace ebrin
