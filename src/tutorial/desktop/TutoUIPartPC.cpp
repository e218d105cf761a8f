/*
 * Registers the desktop spotlight part, which adds nothing to its base class.
 */
#include "tutorial/desktop/TutoUIPartPC.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(TutoUIPartPC);

}  // namespace ebrin
