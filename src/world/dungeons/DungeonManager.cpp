#include "world/dungeons/DungeonManager.h"

#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "world/dungeons/Dungeons.h"

namespace ebrin {

REGISTER_COMPONENT(DungeonManager);

// Keeps what it finds in a static, so later calls skip the search; while nothing is found, each
// call searches again.
Ref<DungeonManager> Utils::GetDungeonManager() {
    static Ref<DungeonManager> manager;
    if (!manager) manager = FindFirst<DungeonManager>();
    return manager;
}

}  // namespace ebrin
