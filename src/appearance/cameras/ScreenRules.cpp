/*
 * Adapts the view to the screen: the main camera's size is worked out anew in each late update,
 * while the interface scale is picked once at the start.
 */
#include "appearance/cameras/ScreenRules.h"

#include "engine/render/Screen.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Register.h"
#include "engine/ui/canvas/Canvas.h"
#include "foundation/runtime/Role.h"

namespace ebrin {

REGISTER_COMPONENT(ScalableCamera);
REGISTER_COMPONENT(ScaleCanvasScript);
REGISTER_COMPONENT(PixelDensityCamera);

void ScalableCamera::OnLateUpdate() {
    constexpr float kShareOfDesignHeight = 0.25f;
    const Ref<Camera> camera = Camera::Main();
    if (Utils::IsServer() || !camera) return;

    const Vec2 screen = Screen::Size();
    const float narrowing = (m_CameraWith / m_CameraHeight) / (screen.x / screen.y);
    // The default design gives 1080 * 0.25 / 30 = 9. On a 1024 by 768 screen the narrowing is 1.78
    // / 1.33, about 1.33, so the size becomes 12; a wider screen keeps 9.
    const float size = m_CameraHeight * kShareOfDesignHeight / static_cast<float>(m_PixelToUnit);
    camera->SetOrthographicSize(size * std::max(narrowing, 1.0f));
}

void ScaleCanvasScript::OnStart() {
    constexpr std::pair<int, float> kScaleFromWidth[]{{0, 1}, {1280, 1.4f}, {1601, 2}, {2000, 3}, {3201, 4}};
    // The widths must ascend, because the last row that fits wins: 1920 passes 0, 1280 and 1601
    // and ends at 2.
    for (const auto& [width, scale] : kScaleFromWidth) {
        if (Screen::Size().x >= width) Canvas::FixScaleFactor(scale);
    }
}

}  // namespace ebrin
