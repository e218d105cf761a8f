/*
 * Wires fixed buttons to their panels once at the start, then shows the whole bar only while there
 * is a local player.
 */
#include "hud/shortcuts/UIShortcuts.h"

#include "engine/scene/Register.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/runtime/Objects.h"
#include "world/Lookups.h"

namespace ebrin {

REGISTER_COMPONENT(UIShortcuts);

void UIShortcuts::OnStart() {
    const auto wire = [this](const Ref<Button>& button, const Ref<SceneObject>& window) {
        // The window handle is captured by value, since the parameter is a reference and the
        // listener outlives this call.
        button->m_OnClick.SetListener(this, [window] { window->SetActive(!window->IsActive()); });
    };
    wire(inventoryButton, inventoryPanel);
    wire(equipmentButton, equipmentPanel);
    wire(skillsButton, skillsPanel);
    wire(characterInfoButton, characterInfoPanel);
    wire(questsButton, questsPanel);
    wire(craftingButton, craftingPanel);
    wire(guildButton, guildPanel);
    wire(partyButton, partyPanel);
    wire(itemMallButton, itemMallPanel);
    quitButton->m_OnClick.SetListener(this, [] { Utils::Shutdown(); });
}

void UIShortcuts::OnUpdate() {
    panel->SetActive(static_cast<bool>(Utils::ClientLocalPlayer()));
    // Tested after SetActive, so this is skipped while there is no local player.
    if (panel->IsActive()) Utils::InvokeMany<UIShortcuts>(*this, "Update_");
}

}  // namespace ebrin
