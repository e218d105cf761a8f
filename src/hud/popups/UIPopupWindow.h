#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// What a chain of popups asks of the dungeon's end window.
class IDungeonRecap {
public:
    virtual bool IsPremium() const = 0;

protected:
    ~IDungeonRecap() = default;
};

/// One of a chain of panels that follow each other, each ended by its own animation.
class UIPopupWindow : public Component {
public:
    COMPONENT(UIPopupWindow, Component, m_Panel, m_TriggerNextPopup, m_UIDungeonEnd, m_OnlyIfPrenium)
    HANDLERS(StartPanel, EndPanel)

    void StartPanel() { m_Panel->SetActive(true); }
    void EndPanel();

private:
    bool IsRecapPremium() const;

    Ref<SceneObject> m_Panel;
    OptionalRef<UIPopupWindow> m_TriggerNextPopup;
    /// Holds an IDungeonRecap.
    OptionalRef<SceneObject> m_UIDungeonEnd;
    /// The popup before this one skips it, unless its recap is a premium one.
    bool m_OnlyIfPrenium = false;
};

/// Sits on the animated panel, and passes the event at the end of its clip on.
class UIPopupWindowAnim : public Component {
public:
    COMPONENT(UIPopupWindowAnim, Component, m_PopupWindow)
    HANDLERS(EndPanel)

    void EndPanel() { m_PopupWindow->EndPanel(); }

private:
    Ref<UIPopupWindow> m_PopupWindow;
};

}  // namespace ebrin
