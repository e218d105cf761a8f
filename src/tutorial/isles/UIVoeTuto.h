#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

class Player;

/// Guidance on one map only: a panel while the player is at level 1, one once on this device on reaching level 2,
/// and one about a first equipment that the layout opens.
class UIVoeTuto : public Component {
public:
    COMPONENT(UIVoeTuto, Component, m_Panel, m_Level1Panel, m_EndDungeonPanel, m_FirstEquipmentPanel,
              m_onlyActiveOnScene)
    HANDLERS(ShowEndDungeonPanel, ShowFirstEquipmentPanel)

    void ShowEndDungeonPanel();
    void ShowFirstEquipmentPanel();

    void OnStart() override;
    void OnUpdate() override;

    /// The container of the three.
    Ref<SceneObject> m_Panel;
    Ref<SceneObject> m_Level1Panel;
    Ref<SceneObject> m_EndDungeonPanel;
    Ref<SceneObject> m_FirstEquipmentPanel;
    std::string m_onlyActiveOnScene;

private:
    Ref<Player> m_Player;
    std::int32_t m_TutoStuffDone = 0;
};

}  // namespace ebrin
