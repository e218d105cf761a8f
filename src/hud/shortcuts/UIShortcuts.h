#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Button;

/// A plainer bar for a scene that wants one: fixed buttons that switch panels, and one that quits.
class UIShortcuts : public Component {
public:
    COMPONENT(UIShortcuts, Component, panel, inventoryButton, inventoryPanel, equipmentButton, equipmentPanel,
              skillsButton, skillsPanel, characterInfoButton, characterInfoPanel, questsButton, questsPanel,
              craftingButton, craftingPanel, guildButton, guildPanel, partyButton, partyPanel, itemMallButton,
              itemMallPanel, quitButton)

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<SceneObject> panel;
    Ref<Button> inventoryButton, equipmentButton, skillsButton, characterInfoButton, questsButton, craftingButton,
        guildButton, partyButton, itemMallButton, quitButton;
    Ref<SceneObject> inventoryPanel, equipmentPanel, skillsPanel, characterInfoPanel, questsPanel, craftingPanel,
        guildPanel, partyPanel, itemMallPanel;
};

}  // namespace ebrin
