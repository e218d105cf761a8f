/*
 * Fills a contact's row with race, presence, level and zone, and carries out the actions on that
 * contact. Inviting and deleting use the stored m_PlayerId, while whispering uses the displayed
 * name.
 */
#include "frontend/friends/UIContactSlot.h"

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/text/ClientScriptableString.h"
#include "hud/chat/UIChat.h"
#include "hud/popups/UIPopup.h"
#include "hud/registry/UIUtils.h"
#include "net/lobby/LobbyConnector.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

// A contact with this level gets an empty level text instead of "-1".
constexpr std::int16_t kUnknownLevel = -1;

}  // namespace

REGISTER_COMPONENT(UIContactSlot);

void UIContactSlot::SetRaceIcon(std::int16_t race) {
    m_RaceIcon->SetColor(race < 0 ? Color{0, 0, 0, 0} : Color::White());
    // The order is the race numbering: 0 picks the fox, 3 the pig and 4 the cat. A race of 5 or
    // more passes the colour test but not the range check, so the icon keeps its former sprite.
    const std::array icons{&m_FoxIcon, &m_HumanIcon, &m_LezardIcon, &m_PigIcon, &m_CatIcon};
    if (race >= 0 && race < std::ssize(icons)) m_RaceIcon->SetSprite(*icons[race]);
}

void UIContactSlot::SetOnline(bool isOnline) {
    // Remembered because InviteToGroup decides by it whether an invitation is sent.
    m_ShowsOnline = isOnline;
    m_OnlineIcon->SetSprite(isOnline ? m_IsOnline : m_IsOffline);
}

void UIContactSlot::SetTexts(const std::string& name, std::int16_t level, const std::string& zone) {
    m_FriendSlotName->SetText(name);
    m_LevelText->SetText(level == kUnknownLevel ? "" : std::to_string(level));
    m_ZoneName->SetText(zone);
}

void UIContactSlot::InviteToGroup() {
    const std::string& name = m_FriendSlotName->GetText();
    UIPopup& popup = *UIUtils::m_UIPopup;
    // An offline contact only brings up the error popup; no message reaches the lobby.
    if (!m_ShowsOnline) {
        return popup.ShowPanelWithButton(name + Localised(eClientStrings::IsDisconnected), InterfaceSfxType::Error);
    }
    LobbyConnector::Send(PlayerInviteMsg{.m_CharacterID = m_PlayerId});
    popup.ShowPanelWithButton(name + Localised(eClientStrings::HasBeenInvited), InterfaceSfxType::GenericAccept);
}

void UIContactSlot::StartWhispFriend() {
    UIUtils::m_UIChat->WhisperTo(m_FriendSlotName->GetText());
}

void UIContactSlot::DeleteFriendRequest() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->CmdDeleteFriend(m_PlayerId);
}

}  // namespace ebrin
