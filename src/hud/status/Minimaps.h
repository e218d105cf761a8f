#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class Camera;
class Sprite;
class SpriteRenderer;
class Text;

/// The minimap's frame and its zoom buttons.
class UIMinimap : public Component {
public:
    COMPONENT(UIMinimap, Component, panel, zoomMin, zoomMax, zoomStepSize, sceneText, plusButton, minusButton,
              minimapCamera)

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<SceneObject> panel;
    float zoomMin = 5;
    float zoomMax = 50;
    float zoomStepSize = 5;
    OptionalRef<Text> sceneText;
    Ref<Button> plusButton;
    Ref<Button> minusButton;
    Ref<Camera> minimapCamera;
};

/// Zoom handlers for the minimap of a large map. A step that would cross a bound is not made.
class UIMiniMap : public Component {
public:
    COMPONENT(UIMiniMap, Component, MiniMapCamera)
    HANDLERS(Zoom, Unzoom)

    void Zoom();
    void Unzoom();

private:
    Ref<Camera> MiniMapCamera;
};

struct MapChart {
    std::string m_MapName;
    AssetRef<Sprite> m_Chart;
    FIELDS(MapChart, m_MapName, m_Chart)
};

/// What the minimap looks at: the chart of the current map, under a camera that stands where the player does.
class MinimapChart : public Component {
public:
    COMPONENT(MinimapChart, Component, m_Camera, m_Picture, m_Charts)

    void OnLateUpdate() override;

private:
    Ref<SceneObject> m_Camera;
    Ref<SpriteRenderer> m_Picture;
    std::vector<MapChart> m_Charts;
};

}  // namespace ebrin
