#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Gives the camera on its object a whole number of screen pixels to each unit, and moves the view by whole pixels.
class PixelPerfectCamera : public Component {
public:
    COMPONENT(PixelPerfectCamera, Component, m_PixelsPerUnit, m_Magnification)

    /// Any value is kept; one below 1 is drawn as 1.
    int PixelsPerUnit() const { return m_PixelsPerUnit; }
    void SetPixelsPerUnit(int pixels) { m_PixelsPerUnit = pixels; }

    /// Names what the camera follows. Were the two rounded to pixels each by itself, it would shiver on the screen.
    void SetAnchor(const Ref<SceneObject>& anchor) { m_Anchor = anchor; }

    /// Moves the view off its object, for a shake.
    void SetJolt(Vec2 jolt) { m_Jolt = jolt; }

    Affine Projection(const Rect& viewport) const;

private:
    int m_PixelsPerUnit = 16;
    /// Screen pixels to each of those.
    int m_Magnification = 1;
    Vec2 m_Jolt;
    Ref<SceneObject> m_Anchor;
};

}  // namespace ebrin
