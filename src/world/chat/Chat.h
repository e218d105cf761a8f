#pragma once

#include "engine/core/WallClock.h"
#include "engine/net/sync/RemoteMethod.h"
#include "foundation/records/Notices.h"
#include "foundation/records/Social.h"
#include "net/components/NetworkBehaviourNonAlloc.h"

namespace ebrin {

class Player;

/// The networked end of a player's chat. The lines for the window go out as WorldNotices::m_ChatLine.
class Chat : public NetworkBehaviourNonAlloc {
public:
    COMPONENT(Chat, NetworkBehaviourNonAlloc, m_Player, maxLength)

    COMMAND(CmdMessage, eChatFilters filter, NullableString text);
    BROADCAST_CALL(RpcMsgLocal, NullableString text);
    TARGETED_CALL(TargetChatMsg, NullableString text, eChatFilters filter);

    /// Takes a line that the player has typed. Whatever becomes of it, the field can be cleared.
    void OnSubmit(eChatFilters filter, const std::string& text, eAdminLevel adminLevel);
    bool IsFlooding() const;

    /// The text without the characters that markup is made of.
    static std::string DeleteSpecialCharacter(std::string text);
    static void AddMessage(const MessageInfo& line);

    void OnRpcMsgLocal(const NullableString& text);
    void OnTargetChatMsg(const NullableString& text, eChatFilters filter);

    OptionalRef<Player> m_Player;
    /// In characters.
    int maxLength = 70;

private:
    WallClock::TimePoint m_LastMessageSent = WallClock::UtcNow();
};

}  // namespace ebrin
