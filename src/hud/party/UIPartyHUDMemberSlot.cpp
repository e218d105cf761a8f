/*
 * Fills one party frame from the party's record and, if the member's Player object is found on
 * this client, from that object. Show runs each frame and stores the object in m_Target, which the
 * click handler uses later.
 */
#include "hud/party/UIPartyHUDMemberSlot.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIPartyHUDMemberSlot);

void UIPartyHUDMemberSlot::OnCreate() {
    // Set once, but m_Target is read at the click, so a frame that now shows another member
    // targets that one. Without a target the click does nothing.
    m_BackGroundButton->m_OnClick.SetListener(this, [this] {
        const Ref<Player> player = Utils::ClientLocalPlayer();
        if (player && m_Target) player->CmdSetTarget(m_Target->NetId());
    });
}

void UIPartyHUDMemberSlot::Show(const PartyMember& member, const Player& viewer, std::int32_t viewerServerId) {
    m_NameText->SetText(member.m_Name);
    SetRace(static_cast<std::int8_t>(member.m_Race));

    m_Target = Utils::GetPlayerWithID(member.m_ID);
    const bool isHere = static_cast<bool>(m_Target);
    m_HealthBar->SetActive(isHere);
    m_ManaBar->SetActive(isHere);
    m_Eye->SetActive(!isHere);
    // A member on the viewer's own server who is not found here gets the eye alone; one on another
    // server gets both marks.
    m_Server->SetActive(!isHere && member.m_ServerID != viewerServerId);
    m_SelectedIndicator->SetActive(isHere && viewer.target == m_Target.Get());
    // The fills below read m_Target, which is null here.
    if (!isHere) return;

    m_HealthImage->SetFill(m_Target->HealthPercent());
    m_ManaImage->SetFill(m_Target->ManaPercent());
}

}  // namespace ebrin
