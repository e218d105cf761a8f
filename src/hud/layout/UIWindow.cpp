/*
 * Turns drags and the close button into changes on the parent object, which is looked up once in
 * OnCreate, so a later change of parent is not noticed.
 */
#include "hud/layout/UIWindow.h"

#include "engine/scene/Register.h"
#include "engine/ui/widgets/Button.h"

namespace ebrin {

REGISTER_COMPONENT(UIWindow);

void UIWindow::OnCreate() {
    window = Object().Parent();
    if (const Ref<Button> close = Object().GetComponentInChildren<Button>())
        close->m_OnClick.Connect(this, &UIWindow::OnClose);
}

void UIWindow::HandleDrag(const PointerEvent& event) {
    window->SendMessage("OnWindowDrag", event);
    window->SetPosition(window->Position2D() + event.m_Delta);
}

void UIWindow::OnClose() {
    // The message goes out while the window is still active and not yet destroyed.
    window->SendMessage("OnWindowClose");
    if (onClose == CloseOption::DeactivateWindow) window->SetActive(false);
    if (onClose == CloseOption::DestroyWindow) window->Destroy();
}

}  // namespace ebrin
