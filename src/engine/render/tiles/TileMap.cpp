#include "engine/render/tiles/TileMap.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(TileMap);

void TileMap::Draw(DrawList& list, const Affine& placement) {
    m_Ground.Draw(list, {m_Color, placement}, Time::Now());
}

}  // namespace ebrin
