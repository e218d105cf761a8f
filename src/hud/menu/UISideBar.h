#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Camera;

/// The place at the right of the play screen. It holds one window at a time, for which the play screen makes room.
class UISideBar : public Component {
public:
    COMPONENT(UISideBar, Component, m_Panel, m_MainCamera, m_MaxPercent)

    void ShowSideBar(const Ref<SceneObject>& window);
    /// Only when it is the one that is held.
    void HideSideBarDirect(const Ref<SceneObject>& window);
    /// Narrows the play screen by the window's width; with none, gives it back.
    void SetSideBar(const Ref<SceneObject>& window);

    // The sliding mode, in which the window takes a share of the screen's width.

    void ShowSideBar(const Ref<SceneObject>& window, float maxPercent, bool directly);
    void HideSideBar();
    void HideSideBar(const Ref<SceneObject>& window);
    void HideDirectlySideBar() { SetSideBarPercent(0); }
    void SetSideBarPercent(float percent);

private:
    void Hold(const Ref<SceneObject>& window);
    void Slide(float step);
    void TimerAnimation();

    Ref<SceneObject> m_Panel;
    OptionalRef<Camera> m_MainCamera;
    Ref<SceneObject> m_CurrentObject;
    float m_Offset = 0;
    float m_TotalPercent = 0;
    float m_MaxPercent = 0.5f;
    RoutineHandle m_Animation;
};

}  // namespace ebrin
