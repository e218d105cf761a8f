/*
 * Echoes chat lines to the player who sent them, and adds console commands that put lines on a
 * chosen channel. It keeps no state: each line is answered at once.
 */
#include "sandbox/map/MapServer.h"
#include "sandbox/players/Companion.h"
#include "world/chat/Chat.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

// An unknown name ends the command with a `Refusal` before anything is sent.
eChatFilters ChannelNamed(const std::string& name) {
    if (const auto channel = EnumFromName<eChatFilters>(name)) return *channel;
    throw Refusal("no channel {}", name);
}

/// Gives a player's lines back to it, since a client does not show what it has sent. The companion answers whispers.
class ChatRelay : public Topic {
public:
    explicit ChatRelay(Sandbox& sandbox) {
        MapServer& maps = sandbox.Get<MapServer>();
        maps.On(&Chat::CmdMessage, [](Chat& chat, eChatFilters channel, const std::string& text) {
            // General goes out as bare text through its own call; the other channels get the
            // sender's name put in front here.
            if (channel == eChatFilters::General) return chat.RpcMsgLocal(text);
            chat.TargetChatMsg(chat.Name() + ": " + text, channel);
            // A whisper counts as meant for the companion if it begins with that name, in the same
            // case.
            if (channel == eChatFilters::Private && text.starts_with(Companion::kName)) {
                chat.TargetChatMsg(fmt::format("{}: Your secret is safe with me.", Companion::kName), channel);
            }
        });

        sandbox.AddCommand("chat line CHANNEL TEXT...", "sends a line on Guild, Private, Group, General or World",
                           [&maps](Arguments& arguments) {
                               // Taken in a statement of its own, so that the channel is read
                               // before the rest of the line.
                               const eChatFilters channel = ChannelNamed(arguments.Word());
                               maps.Current().As<Chat>().TargetChatMsg(arguments.Text(), channel);
                           });
        sandbox.AddCommand("chat flood COUNT", "sends so many numbered lines at once", [&maps](Arguments& arguments) {
            // The count is read once, before the first pass; 0 or less sends nothing.
            for (int line = 1, count = arguments.Number(); line <= count; ++line) {
                maps.Current().As<Chat>().TargetChatMsg(fmt::format("Crier: Hear ye, notice {} of {}!", line, count),
                                                        eChatFilters::World);
            }
        });
    }
};

REGISTER_TOPIC(ChatRelay);

}  // namespace
}  // namespace ebrin::sandbox
