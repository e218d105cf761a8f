/*
 * Gives components and plain panels one way to be opened, closed and queried.
 */
#include "hud/menu/MenuWindow.h"

#include "engine/scene/Component.h"
#include "hud/menu/IFullMenuInterface.h"

namespace ebrin {

MenuWindow::MenuWindow(const AnyRef& handle)
    : m_Window(dynamic_cast<IFullMenuInterface*>(handle.Target())),
      m_Panel(dynamic_cast<SceneObject*>(handle.Target())) {
    // An object that carries the interface is driven through it, so its own Show and Hide run;
    // SetActive is left for objects without one.
    if (m_Panel) m_Window = m_Panel->FindInterface<IFullMenuInterface>();
}

bool MenuWindow::IsShown() const {
    return m_Window ? m_Window->IsShown() : m_Panel && m_Panel->IsActive();
}

void MenuWindow::SetShown(bool shown) const {
    if (m_Window) {
        shown ? m_Window->Show() : m_Window->Hide();
    } else if (m_Panel) {
        m_Panel->SetActive(shown);
    }
}

bool MenuWindow::Close() const {
    // A window that is already closed gets no second Hide.
    if (!IsShown()) return false;
    SetShown(false);
    return true;
}

}  // namespace ebrin
