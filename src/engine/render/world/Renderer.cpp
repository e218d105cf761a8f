#include "engine/render/world/Renderer.h"

#include <utility>

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(Renderer);

Signal<bool>& Renderer::VisibilityChanged() {
    m_IsWatched = true;
    return m_VisibilityChanged;
}

void Renderer::SetVisible(bool visible) {
    if (std::exchange(m_IsVisible, visible) != visible) m_VisibilityChanged.Emit(visible);
}

}  // namespace ebrin
