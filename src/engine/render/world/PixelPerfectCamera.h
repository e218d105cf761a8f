#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Gives the camera on its object a whole number of screen pixels to each unit, and moves the view by whole pixels.
class PixelPerfectCamera : public Component {
public:
    COMPONENT(PixelPerfectCamera, Component, m_PixelsPerUnit)

    /// Any value is kept; one below 1 is drawn as 1.
    int PixelsPerUnit() const { return m_PixelsPerUnit; }
    void SetPixelsPerUnit(int pixels) { m_PixelsPerUnit = pixels; }

    /// Names what the camera follows. Were the two rounded to pixels each by itself, it would shiver on the screen.
    void SetAnchor(const Ref<SceneObject>& anchor) { m_Anchor = anchor; }

    Affine Projection(const Rect& viewport) const;

private:
    int m_PixelsPerUnit = 16;
    Ref<SceneObject> m_Anchor;
};

}  // namespace ebrin
