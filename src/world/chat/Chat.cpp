/*
 * Takes a typed line on the client and turns it into a tutorial request, refuses it for coming too
 * soon, or sends it on as a command. Lines that arrive by remote call reach the window through the
 * same notice as the refusal, and a local one also appears as a bubble over the player.
 */
#include "world/chat/Chat.h"

#include "engine/net/Network.h"
#include "engine/scene/Register.h"
#include "foundation/text/ClientScriptableString.h"
#include "foundation/text/Parsing.h"
#include "world/WorldNotices.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr double kSecondsBetweenLines = 1;
constexpr std::string_view kTutorialCommand = "/tuto";
constexpr std::string_view kMarkupCharacters = "<>=[]";

std::string_view FirstWord(std::string_view text) {
    // Without a space find gives npos, and substr then returns the whole text.
    return text.substr(0, text.find(' '));
}

}  // namespace

REGISTER_COMPONENT(Chat);
REMOTE_BODY(Chat, RpcMsgLocal);
REMOTE_BODY(Chat, TargetChatMsg);

void Chat::OnSubmit(eChatFilters filter, const std::string& text, eAdminLevel adminLevel) {
    if (!Network::RequireClient("Chat::OnSubmit") || Utils::IsNullOrWhiteSpace(text)) return;

    if (FirstWord(text) == kTutorialCommand) {
        // Nothing follows the command here, and the substr below would start one past the end and
        // throw.
        if (text == kTutorialCommand) return;
        const std::string_view rest = std::string_view(text).substr(kTutorialCommand.size() + 1);
        WorldNotices::m_TutorialPartRequested.Emit(Extensions::ToInt(FirstWord(rest)));
    } else if (IsFlooding()) {
        AddMessage({"(Server): " + Localised(eClientStrings::TooManyMsg), eChatFilters::General});
    } else {
        CmdMessage(filter, adminLevel == eAdminLevel::Admin ? text : DeleteSpecialCharacter(text));
        // Only a line that was sent restarts the wait, so refused lines and tutorial commands do
        // not prolong it.
        m_LastMessageSent = WallClock::UtcNow();
    }
}

bool Chat::IsFlooding() const {
    // A clock that has been set back must not silence the player until it has caught up.
    const double elapsed = WallClock::SecondsSince(m_LastMessageSent);
    return elapsed >= 0 && elapsed < kSecondsBetweenLines;
}

std::string Chat::DeleteSpecialCharacter(std::string text) {
    std::erase_if(text, [](char c) { return kMarkupCharacters.find(c) != std::string_view::npos; });
    return text;
}

void Chat::AddMessage(const MessageInfo& line) {
    if (Network::RequireClient("Chat::AddMessage")) WorldNotices::m_ChatLine.Emit(line);
}

void Chat::OnRpcMsgLocal(const NullableString& text) {
    AddMessage({Name() + ": " + text, eChatFilters::General});
    constexpr float kBubbleSeconds = 5;
    if (m_Player) m_Player->SetDialogue(text, kBubbleSeconds);
}

void Chat::OnTargetChatMsg(const NullableString& text, eChatFilters filter) {
    AddMessage({text, filter});
}

}  // namespace ebrin
