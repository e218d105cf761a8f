#include "engine/render/world/Renderer.h"

#include <utility>

#include "engine/render/world/RenderSystem.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(Renderer);

Signal<bool>& Renderer::VisibilityChanged() {
    if (!std::exchange(m_IsWatched, true)) World::Get<RenderSystem>().Watch(*this);
    return m_VisibilityChanged;
}

void Renderer::OnEnable() {
    World::Get<RenderSystem>().Enlist(*this);
}

void Renderer::OnDisable() {
    World::Get<RenderSystem>().Discharge(*this);
    SetVisible(false);
}

void Renderer::SetVisible(bool visible) {
    if (std::exchange(m_IsVisible, visible) != visible) m_VisibilityChanged.Emit(visible);
}

}  // namespace ebrin
