#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ebrin {

class Text;
class UILFGBattlegroundInvite;
class UILFGPlayerSlot;

/// The queue for a battleground: a slot for each place of the forming party.
class UILFGBattleground : public Component {
public:
    COMPONENT(UILFGBattleground, Component, m_Panel, m_PanelQuitLFG, m_TextNumber, m_MembersContent,
              m_MembersContentInvite, m_PlayerSLot, PanelBattlgroundInvite, m_StatingPanel)
    HANDLERS(PanelQuitLFG, LeaveLFG)

    void Show();
    void Hide();
    void Starting();
    /// The members are the codes of UILFGPlayerSlot::SetRace.
    void UpdateSlots(const std::vector<std::int8_t>& members);

    /// Opens or closes the question.
    void PanelQuitLFG() { m_PanelQuitLFG->SetActive(!m_PanelQuitLFG->IsActive()); }
    /// The panel stays until the lobby has taken the player out.
    void LeaveLFG();

    void OnCreate() override;

private:
    void UpdatePlayerList(const std::vector<std::int8_t>& members);

    Ref<SceneObject> m_Panel;
    Ref<SceneObject> m_PanelQuitLFG;
    Ref<Text> m_TextNumber;
    Ref<SceneObject> m_MembersContent;
    Ref<SceneObject> m_MembersContentInvite;
    Ref<UILFGPlayerSlot> m_PlayerSLot;
    Ref<UILFGBattlegroundInvite> PanelBattlgroundInvite;
    Ref<SceneObject> m_StatingPanel;
};

}  // namespace ebrin
