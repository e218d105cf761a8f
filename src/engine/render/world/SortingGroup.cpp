#include "engine/render/world/SortingGroup.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(SortingGroup);

}  // namespace ebrin
