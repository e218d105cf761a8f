#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

class CanvasGroup;
class Image;
class Sprite;
class Text;

/// Announces an area with a banner, which fades and leaves a small label.
class UIAreaIndicator : public Component {
public:
    COMPONENT(UIAreaIndicator, Component, m_PanelEnter, m_Panel, m_ActualAreaName, m_EnterAreaName, m_DifficultyIcon,
              m_DifficultyPanel, m_ContentDifficulty, m_EnterCanvas, l_Background, l_ImgBackgroundNew, l_ImgBackground,
              m_FadeBegin, m_FadeTimer, m_FadeTickTimer)

    void EnterArea(std::uint16_t id, const std::string& name, std::uint8_t difficulty, bool isOpenPvp, bool isNew);
    /// Nothing for any area but the last one entered.
    void ExitZone(std::uint16_t id);
    /// The banner is up, or fading.
    bool IsAnnouncing() const { return m_PanelEnter->IsActive(); }

    void OnCreate() override;

private:
    Routine FadeOut();

    Ref<SceneObject> m_PanelEnter;
    Ref<SceneObject> m_Panel;
    Ref<Text> m_ActualAreaName;
    Ref<Text> m_EnterAreaName;
    Ref<SceneObject> m_DifficultyIcon;
    Ref<SceneObject> m_DifficultyPanel;
    Ref<SceneObject> m_ContentDifficulty;
    Ref<CanvasGroup> m_EnterCanvas;
    Ref<Image> l_Background;
    AssetRef<Sprite> l_ImgBackgroundNew;
    AssetRef<Sprite> l_ImgBackground;

    // In seconds: the wait before the fade, its length, and one step of it
    float m_FadeBegin = 2;
    float m_FadeTimer = 1;
    float m_FadeTickTimer = 0.05f;

    RoutineHandle m_ActualFadeOutIndicator;
    std::uint16_t m_ZoneId = 0;
};

}  // namespace ebrin
