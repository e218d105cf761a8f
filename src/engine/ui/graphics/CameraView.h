#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace ebrin {

class Camera;

/// Shows what a window's camera sees.
class CameraView : public Graphic {
public:
    COMPONENT(CameraView, Graphic, m_Camera)

    OptionalRef<Camera> m_Camera;

    void Draw(const Surface& surface) override;
};

}  // namespace ebrin
