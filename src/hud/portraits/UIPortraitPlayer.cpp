/*
 * Binds the portrait frame to the local player. OnFixedUpdate waits until there is one and hands
 * it to SetTarget, which sets up the button, the bars and the name once. Level and guild name are
 * written again at each fixed step, so they follow later changes.
 */
#include "hud/portraits/UIPortraitPlayer.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "hud/frames/FrameTexts.h"
#include "hud/frames/UIHealthManaXP.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIPortraitPlayer);

void UIPortraitPlayer::SetTarget(const Ref<Player>& player) {
    // A null player changes nothing, so OnFixedUpdate can pass on whatever it finds.
    if (!player) return;
    m_Target = player;
    // A click makes the player its own target.
    m_ButtonOpenMenu->m_OnClick.SetListener(player.Get(), [player] { player->CmdSetTarget(player->NetId()); });
    if (m_Bars) m_Bars->SetTarget(player);
    if (m_PlayerName) m_PlayerName->SetText(player->Name());
    UpdateGuildName();
}

void UIPortraitPlayer::UpdateGuildName() {
    if (m_GuildName && m_Target) m_GuildName->SetText(m_Target->m_GuildName);
}

void UIPortraitPlayer::OnFixedUpdate() {
    if (!m_Target) SetTarget(Utils::ClientLocalPlayer());
    if (!m_Target) return;
    m_LevelText->SetText(FrameTexts::Level(m_Target->m_Level));
    UpdateGuildName();
}

}  // namespace ebrin
