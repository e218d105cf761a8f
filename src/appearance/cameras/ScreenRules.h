#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Sizes the main camera so that a screen narrower than the design sees more height, not less width.
class ScalableCamera : public Component {
public:
    COMPONENT(ScalableCamera, Component, m_CameraWith, m_CameraHeight, m_PixelToUnit)

    float m_CameraWith = 1920;
    float m_CameraHeight = 1080;
    int m_PixelToUnit = 30;

    void OnLateUpdate() override;
};

/// Scales the interface in steps of the screen's width, in place of the canvases' own fit.
class ScaleCanvasScript : public Component {
public:
    COMPONENT(ScaleCanvasScript, Component)

    void OnStart() override;
};

class PixelDensityCamera : public Component {
public:
    COMPONENT(PixelDensityCamera, Component, pixelsToUnits, zoom)

    float pixelsToUnits = 100;
    int zoom = 1;
};

}  // namespace ebrin
