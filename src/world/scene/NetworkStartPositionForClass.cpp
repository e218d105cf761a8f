/*
 * Registers the start position and matches it to a class by the class index of its prefab.
 */
#include "world/scene/NetworkStartPositionForClass.h"

#include "engine/scene/Register.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(NetworkStartPositionForClass);

bool NetworkStartPositionForClass::IsForClass(std::uint8_t classIndex) const {
    // Without a prefab the position suits no class.
    return playerPrefab && playerPrefab->m_ClassIndex == classIndex;
}

}  // namespace ebrin
