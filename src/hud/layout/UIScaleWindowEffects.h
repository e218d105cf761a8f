#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class UiRect;

/// Sizes the four border pieces of a frame to the screen.
class UIScaleWindowEffects : public Component {
public:
    COMPONENT(UIScaleWindowEffects, Component, m_BaseResolution, m_Left, m_Right, m_Top, m_Bottom, m_Canvas)

    void ScaleAt(float canvasScale);

    void OnStart() override;
    void OnFixedUpdate() override;

private:
    void ScalePiece(UiRect& piece, Vec2 pivot) const;

    /// The screen that the pieces were drawn for.
    Vec2 m_BaseResolution{1};
    Vec2 m_Diff;
    Vec2 m_CurrentResolution;
    Ref<UiRect> m_Left;
    Ref<UiRect> m_Right;
    Ref<UiRect> m_Top;
    Ref<UiRect> m_Bottom;
    /// Until the canvas has been seen with a scale of its own.
    bool m_RedoScaling = false;
    Ref<UiRect> m_Canvas;
};

}  // namespace ebrin
