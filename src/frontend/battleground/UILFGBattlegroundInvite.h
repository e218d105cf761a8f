#pragma once

#include "engine/scene/Component.h"
#include "foundation/records/Dungeon.h"

namespace ebrin {

class Button;
class Text;

/// The offer of a place in a battleground. It lasts until its countdown ends, which an answer brings about.
class UILFGBattlegroundInvite : public Component {
public:
    COMPONENT(UILFGBattlegroundInvite, Component, m_Panel, nameText, acceptButton, declineButton, m_TimerText)
    HANDLERS(Accept, Decline)

    void Show(std::uint32_t mapId, eLFGType type, std::int32_t milliseconds);
    void Hide() { m_Panel->SetActive(false); }
    void RemoveLFGInvite() { m_Timer = 0; }
    void Accept();
    void Decline();

    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<SceneObject> m_Panel;
    Ref<Text> nameText;
    Ref<Button> acceptButton;
    Ref<Button> declineButton;
    Ref<Text> m_TimerText;
    std::uint32_t m_MapID = 0;
    /// Seconds left.
    float m_Timer = 0;
};

}  // namespace ebrin
