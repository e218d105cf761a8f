#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace ebrin {

class DrawList;

enum class CameraTarget { Screen, Window };

/// An orthographic view of the world, centred on its object. One for the screen is drawn every frame, under the
/// interface; one for a window only where a widget calls DrawInto.
class Camera : public Component {
public:
    COMPONENT(Camera, Component, m_Target, m_OrthographicSize, m_Layers, m_Background)

    /// The oldest running camera for the screen.
    static Ref<Camera> Main();
    /// Every running camera, oldest first.
    static std::vector<Ref<Camera>> All();

    CameraTarget Target() const { return m_Target; }
    void SetTarget(CameraTarget target) { m_Target = target; }
    LayerMask Layers() const { return m_Layers; }
    void SetLayers(LayerMask layers) { m_Layers = layers; }

    /// Half the height of the view, in units. A PixelPerfectCamera on the same object overrules it.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }

    /// Where the picture is on the screen. A window's camera keeps the place it was last given.
    Rect Viewport() const;
    void SetViewport(const Rect& viewport) { m_Viewport = viewport; }
    float Aspect() const;

    /// From the world to screen pixels.
    Affine Projection() const;
    Vec2 WorldToScreen(Vec2 point) const { return Projection().Point(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return Projection().InversePoint(point); }

    /// The part of the world that it shows.
    Rect ViewBounds() const;

    /// Adds its picture to the list, filling `viewport`.
    void DrawInto(DrawList& list, const Rect& viewport);

    void OnEnable() override;

private:
    CameraTarget m_Target = CameraTarget::Screen;
    float m_OrthographicSize = 9;
    LayerMask m_Layers = LayerMask::All();
    Color m_Background = Color::Black();
    std::optional<Rect> m_Viewport;
};

}  // namespace ebrin
