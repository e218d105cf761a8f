/*
 * Zooms the minimap by changing its camera's orthographic size, where a smaller size is a closer
 * view, and keeps the chart and the camera in step with the map and the player. The two zoom
 * widgets treat their bounds differently: one stops at the bound, the other refuses the step.
 */
#include "hud/status/Minimaps.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/runtime/Objects.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr float kZoomStep = 6;
constexpr float kNearestZoom = 32;
constexpr float kFarthestZoom = 88;

}  // namespace

REGISTER_COMPONENT(UIMinimap);
REGISTER_COMPONENT(UIMiniMap);
REGISTER_COMPONENT(MinimapChart);

void UIMinimap::OnStart() {
    plusButton->m_OnClick.SetListener(this, [this] {
        // The size is held at the bound: with the default step and minimum of 5, a size of 7 goes
        // to 5 and not to 2.
        minimapCamera->SetOrthographicSize(std::max(minimapCamera->OrthographicSize() - zoomStepSize, zoomMin));
    });
    minusButton->m_OnClick.SetListener(this, [this] {
        minimapCamera->SetOrthographicSize(std::min(minimapCamera->OrthographicSize() + zoomStepSize, zoomMax));
    });
}

void UIMinimap::OnUpdate() {
    panel->SetActive(static_cast<bool>(Utils::ClientLocalPlayer()));
    if (!panel->IsActive()) return;
    if (sceneText) sceneText->SetText(std::string(World::Current().Scenes().Active().Name()));
    Utils::InvokeMany<UIMinimap>(*this, "Update_");
}

void UIMiniMap::Zoom() {
    // From 38 the step reaches 32 and is made. From 34 it would reach 28, so the size stays at 34.
    const float size = MiniMapCamera->OrthographicSize() - kZoomStep;
    if (size >= kNearestZoom) MiniMapCamera->SetOrthographicSize(size);
}

void UIMiniMap::Unzoom() {
    const float size = MiniMapCamera->OrthographicSize() + kZoomStep;
    // The bound itself can be reached: 82 goes to 88, while 84 stays.
    if (size <= kFarthestZoom) MiniMapCamera->SetOrthographicSize(size);
}

void MinimapChart::OnLateUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    const auto chart = std::ranges::find(m_Charts, World::Current().Scenes().Active().Name(), &MapChart::m_MapName);
    // A map without a chart clears the picture, so that the chart of the map before does not stay.
    m_Picture->SetSprite(chart == m_Charts.end() ? nullptr : chart->m_Chart);
    m_Camera->SetLocalPosition(player->Object().Position2D());
}

}  // namespace ebrin
