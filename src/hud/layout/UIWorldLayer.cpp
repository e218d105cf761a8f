#include "hud/layout/UIWorldLayer.h"

#include "engine/scene/Register.h"
#include "hud/menu/MenuWindow.h"
#include "net/lobby/LobbyWindows.h"

namespace ebrin {

REGISTER_COMPONENT(UIWorldLayer);

void UIWorldLayer::OnCreate() {
    for (const auto& child : Object().Children()) NoteClosed(*child);
    LobbyWindows::m_WorldLeft.Connect(this, &UIWorldLayer::CloseAll);
}

void UIWorldLayer::NoteClosed(SceneObject& object) {
    if (!object.IsActive()) {
        m_Closed.emplace_back(&object);
        return;
    }
    for (const auto& child : object.Children()) NoteClosed(*child);
}

// By the window's own Hide where it has one, which keeps its state in step.
void UIWorldLayer::CloseAll() {
    for (const Ref<SceneObject>& object : m_Closed) {
        if (object) MenuWindow(object).Close();
    }
}

}  // namespace ebrin
