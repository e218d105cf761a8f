#include "engine/render/tiles/TileMap.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(TileMap);

namespace {

/// In cells on each side: enough for a few steps, little enough to keep the picture small.
constexpr float kKeptMargin = 1;

}  // namespace

void TileMap::Draw(DrawList& list, const Affine& placement) {
    const Rect grid = LocalBounds();
    const Rect view = placement.Inverse().Bounds(list.Clip());
    const Rect shown{glm::max(glm::floor(view.m_Min), grid.m_Min), glm::min(glm::ceil(view.m_Max), grid.m_Max)};
    // The kept cells move when the view leaves them, or has shrunk within them, as it does when zooming in.
    const bool isLeft =
        glm::any(glm::lessThan(shown.m_Min, m_Kept.m_Min)) || glm::any(glm::greaterThan(shown.m_Max, m_Kept.m_Max));
    if (isLeft || glm::any(glm::greaterThan(m_Kept.Size(), shown.Size() + (2 * kKeptMargin + 1)))) {
        m_Kept = {glm::max(shown.m_Min - kKeptMargin, grid.m_Min), glm::min(shown.m_Max + kKeptMargin, grid.m_Max)};
    }
    list.BeginKept(placement.Bounds(m_Kept));
    m_Ground.Draw(list, {m_Color, placement}, Time::Now());
    list.EndKept();
}

}  // namespace ebrin
