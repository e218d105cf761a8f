/*
 * Registers a component that adds no fields or methods of its own.
 */
#include "dataaccess/DatabaseManagerCharacters.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(DatabaseManagerCharacters);

}  // namespace ebrin
