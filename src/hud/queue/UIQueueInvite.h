#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class Text;

/// The offer of a place that a queue has found, with its countdown. An answer, or the end of its time, closes it.
class UIQueueInvite : public Component {
public:
    COMPONENT(UIQueueInvite, Component, m_Panel, nameText, acceptButton, declineButton, m_TimerText)
    HANDLERS(Accept, Decline)

    void Hide() { m_Panel->SetActive(false); }
    void RemoveLFGInvite() { m_Timer = 0; }
    void Accept() { Answer(true); }
    void Decline() { Answer(false); }

    void OnCreate() override;
    void OnUpdate() override;

protected:
    /// Opens the panel with the offer of that map, for so long.
    void Offer(std::uint32_t mapId, std::int32_t milliseconds);

    Ref<SceneObject> m_Panel;
    Ref<Text> nameText;

private:
    void Answer(bool accept);

    Ref<Button> acceptButton;
    Ref<Button> declineButton;
    Ref<Text> m_TimerText;
    std::uint32_t m_MapID = 0;
    /// Seconds left.
    float m_Timer = 0;
};

}  // namespace ebrin
