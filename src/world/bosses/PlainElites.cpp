/*
 * Registers four elite components whose settings and fields live in the header.
 */
#include "world/bosses/PlainElites.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(IonosElite);
REGISTER_COMPONENT(VolterElite);
REGISTER_COMPONENT(DandelionElite);
REGISTER_COMPONENT(ScrealacElite);

}  // namespace ebrin
