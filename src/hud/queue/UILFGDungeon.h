#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class UILFGDungeonInvite;
class UILFGPlayerSlot;

/// The dungeon queue, as the lobby reports it.
class UILFGDungeon : public Component {
public:
    COMPONENT(UILFGDungeon, Component, MUilfgPlayerSlot, m_MembersContent, m_Panel, m_PanelQuitLFG, PanelDungeonInvite,
              m_StatingPanel)
    HANDLERS(Show, PanelQuitLFG, LeaveLFG)

    void Show() { m_Panel->SetActive(true); }
    void Hide();
    void UpdateSlots(const std::vector<std::int8_t>& members);
    void Starting();

    /// Opens or closes the question whether to leave.
    void PanelQuitLFG() { m_PanelQuitLFG->SetActive(!m_PanelQuitLFG->IsActive()); }
    /// The queue stays in view until the lobby has removed the player.
    void LeaveLFG();

    void OnCreate() override;

private:
    Ref<UILFGPlayerSlot> MUilfgPlayerSlot;
    Ref<SceneObject> m_MembersContent, m_Panel, m_PanelQuitLFG, m_StatingPanel;
    Ref<UILFGDungeonInvite> PanelDungeonInvite;
};

}  // namespace ebrin
