#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ebrin {

class Text;
class UIWindowTitle;

/// Announces achievements, one after another, and never over an area's banner, which lies in the same place, nor over
/// a window's title, which lies there at one height or another.
class UIAchivement : public Component {
public:
    COMPONENT(UIAchivement, Component, m_Panel, m_Text)

    void StartPanel(const std::string& text);
    void EndPanel();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowNext();
    bool IsPlaceTaken();
    bool IsTitleUnder();
    void GiveWayToArea(std::uint16_t id, const std::string& name, std::uint8_t difficulty, bool isOpenPvp, bool isNew);
    /// Takes the toast down, to show it again once its place is free.
    void GiveWay();
    Routine WaitForPlace();

    Ref<SceneObject> m_Panel;
    Ref<Text> m_Text;

    /// The texts that wait, oldest first.
    std::deque<std::string> m_History;
    RoutineHandle m_WaitForPlace;
    /// Kept between searches.
    std::vector<Ref<UIWindowTitle>> m_Titles;
};

/// On the toast's panel, whose animation calls it at its end.
class UIAchivementAnim : public Component {
public:
    COMPONENT(UIAchivementAnim, Component, m_Achivement)
    HANDLERS(EndPanel)

    void EndPanel() { m_Achivement->EndPanel(); }

private:
    Ref<UIAchivement> m_Achivement;
};

}  // namespace ebrin
