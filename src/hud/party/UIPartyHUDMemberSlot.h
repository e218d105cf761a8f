#pragma once

#include "hud/party/RaceIcons.h"

namespace ebrin {

class Button;
class Image;
class Player;
class Text;
struct PartyMember;

/// The frame of another member of the party.
class UIPartyHUDMemberSlot : public RaceIcons {
public:
    COMPONENT(UIPartyHUDMemberSlot, RaceIcons, m_BackGroundButton, m_NameText, m_HealthImage, m_ManaImage, m_HealthBar,
              m_ManaBar, m_Eye, m_Server, m_SelectedIndicator)

    void Show(const PartyMember& member, const Player& viewer, std::int32_t viewerServerId);

    void OnCreate() override;

private:
    Ref<Button> m_BackGroundButton;
    Ref<Text> m_NameText;
    Ref<Image> m_HealthImage, m_ManaImage;
    Ref<SceneObject> m_HealthBar, m_ManaBar;
    /// Marks: out of sight, on another map server, and the viewer's target.
    Ref<SceneObject> m_Eye, m_Server, m_SelectedIndicator;
    /// None while the member is not on this client.
    Ref<Player> m_Target;
};

}  // namespace ebrin
