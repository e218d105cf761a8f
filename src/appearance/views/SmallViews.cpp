/*
 * Registers four small view components, and includes the full types that their header only
 * forward-declares.
 */
#include "appearance/views/SmallViews.h"

#include "engine/render/Sprite.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "world/entity/Entity.h"

namespace ebrin {

REGISTER_COMPONENT(UIAuraSlot);
REGISTER_COMPONENT(UIPetStatus);
REGISTER_COMPONENT(UIEliteIndicator);
REGISTER_COMPONENT(UIEliteQualityMonster);

}  // namespace ebrin
