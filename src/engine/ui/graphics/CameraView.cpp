/*
 * Leaves the drawing of its rectangle to a camera, and shows nothing while that is missing,
 * inactive or disabled.
 */
#include "engine/ui/graphics/CameraView.h"

#include "engine/render/world/Camera.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(CameraView);

void CameraView::Draw(const Surface& surface) {
    if (!m_Camera || !m_Camera->IsActiveAndEnabled()) return;
    m_Camera->DrawInto(surface.m_List, surface.m_Placement.Bounds(surface.m_Area));
}

}  // namespace ebrin
