/*
 * Registers the two guild view components, which hold references and have no behaviour of their
 * own.
 */
#include "frontend/guild/GuildViews.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace ebrin {

REGISTER_COMPONENT(UIGuildMemberSlot);
REGISTER_COMPONENT(UIGuild);

}  // namespace ebrin
