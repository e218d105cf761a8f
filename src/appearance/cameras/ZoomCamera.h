#pragma once

#include "engine/render/world/PixelPerfectCamera.h"

namespace ebrin {

/// The game's pixel-perfect camera, whose scale suits the screen and changes in zoom zones.
class ZoomCamera : public PixelPerfectCamera {
public:
    COMPONENT(ZoomCamera, PixelPerfectCamera)

    void ZoomIn() { SetPixelsPerUnit(PixelsPerUnit() + kStep); }
    void ZoomOut() { SetPixelsPerUnit(PixelsPerUnit() - kStep); }
    void SetRightCurrentResolution();

    void OnStart() override { SetRightCurrentResolution(); }

private:
    static constexpr int kStep = 2;
};

}  // namespace ebrin
