#pragma once

#include "engine/scene/Component.h"
#include "foundation/records/Dungeon.h"

namespace ebrin {

class Button;
class Text;

/// The offer of a place in a dungeon. When its time runs out it closes without an answer.
class UILFGDungeonInvite : public Component {
public:
    COMPONENT(UILFGDungeonInvite, Component, m_Panel, nameText, acceptButton, declineButton, m_TimerText,
              m_DifficultyIcons, m_IconPrefab)
    HANDLERS(Accept, Decline)

    void Show(std::uint32_t mapId, eLFGType type, std::uint8_t difficulty, std::int32_t milliseconds);
    void Hide() { m_Panel->SetActive(false); }
    void RemoveLFGInvite() { m_Timer = 0; }

    void Accept() { Answer(true); }
    void Decline() { Answer(false); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Answer(bool accept);

    Ref<SceneObject> m_Panel, m_DifficultyIcons, m_IconPrefab;
    Ref<Text> nameText, m_TimerText;
    Ref<Button> acceptButton, declineButton;
    std::uint32_t m_MapID = 0;
    /// In seconds.
    float m_Timer = 0;
};

}  // namespace ebrin
