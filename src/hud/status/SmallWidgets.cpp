/*
 * Hides the target button on Windows, hands its press to the local player, and shows a panel
 * according to the active scene's name.
 */
#include "hud/status/SmallWidgets.h"

#include "engine/platform/Device.h"
#include "engine/scene/Register.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UINextTarget);
REGISTER_COMPONENT(UIActivateOnScene);
REGISTER_COMPONENT(UICastBar);

void UINextTarget::OnStart() {
    if (Device::RunningPlatform() == DevicePlatform::WindowsPlayer) m_Button->SetActive(false);
}

void UINextTarget::NextTarget() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->NextTargetNearest();
}

void UIActivateOnScene::OnUpdate() {
    // The panel gives way only when the option is on and a hint panel is both set and open. As
    // this is tested in every update, the panel returns once the hint closes.
    const bool givesWay = m_DisableOnTutorial && m_VoeTutoPanel && m_VoeTutoPanel->IsActive();
    m_Panel->SetActive(!givesWay && World::Current().Scenes().Active().Name() == m_MapName);
}

}  // namespace ebrin
