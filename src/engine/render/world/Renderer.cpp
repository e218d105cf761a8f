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

// One that stops running is struck off already; this is for one that would die without stopping.
Renderer::~Renderer() {
    if (m_RunningAt != kNotRunning && World::Exists()) World::Get<RenderSystem>().Discharge(*this);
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
