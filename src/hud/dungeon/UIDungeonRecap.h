#pragma once

#include "foundation/records/Dungeon.h"
#include "hud/dungeon/DungeonLobbyWindow.h"

namespace ebrin {

class Image;
class Text;

/// One player's share of the damage.
class UIPlayerRecap : public Component {
public:
    COMPONENT(UIPlayerRecap, Component, m_Name, m_Share, m_Fill, m_OwnMark)

    Ref<Text> m_Name, m_Share;
    Ref<Image> m_Fill;
    Ref<SceneObject> m_OwnMark;
};

class UIDungeonRecap : public DungeonLobbyWindow {
public:
    COMPONENT(UIDungeonRecap, DungeonLobbyWindow, m_KillText, m_MoneyText, m_TotalDead, m_TotalTime, m_PctDone,
              m_ImageFilled, m_LevelText, m_UIPlayerRecap)
    HANDLERS(Hide)

    void Show(const std::vector<ElementPlayerRecap>& lines, const DungeonEndRecapPanels& totals);
    /// Goes on to the currency that was earned.
    void Hide();

    /// -1 when no line is the local player's.
    int GetIndexLocalPlayerRecap() const;

    void OnUpdate() override;

private:
    void ShowPlayers();

    Ref<Text> m_KillText, m_MoneyText, m_TotalDead, m_TotalTime, m_PctDone, m_LevelText;
    Ref<Image> m_ImageFilled;
    std::vector<Ref<UIPlayerRecap>> m_UIPlayerRecap;
    std::vector<ElementPlayerRecap> m_ElementPlayerRecap;
};

}  // namespace ebrin
