/*
 * Registers the console commands that send lobby packets on demand or disturb the link. One group
 * broadcasts packets, built in code or from JSON typed on the command line; the other closes
 * links, withholds answers or sends payloads that a client should not accept. The commands keep no
 * state here: they act on the shared LobbyServer, whose m_IsDown and m_Ignored change how its
 * later updates treat clients.
 */
#include "sandbox/lobby/LobbyControls.h"

#include "net/lobby/packets/Liveness.h"
#include "net/lobby/packets/LobbyToClient.h"
#include "sandbox/lobby/LobbyServer.h"
#include "sandbox/lobby/PacketJson.h"

namespace ebrin::sandbox {
namespace {

/// `PACKET [JSON] [; PACKET [JSON]]...` as one payload.
Bytes PayloadOf(std::string_view text) {
    Bytes payload;
    for (const std::string_view written : Split(text, ';')) {
        Arguments arguments(written);
        const std::string className = arguments.Word();
        // A packet written without JSON gets an empty object, which leaves its fields blank.
        const AnyPacket packet = PacketFromJson(className, arguments.Empty() ? "{}" : arguments.Rest());
        const Bytes stream = Serialize::ToByte(packet.Class(), packet.Base());
        // Streams are joined back to back, so two packets parted by a semicolon reach the client
        // in one message.
        payload.insert(payload.end(), stream.begin(), stream.end());
    }
    return payload;
}

void AddPacketCommands(Sandbox& sandbox, LobbyServer& lobby) {
    sandbox.AddCommand("kick [REASON]", "sends every client back to its login window", [&lobby](Arguments& arguments) {
        lobby.Broadcast(KickPlayerFromEverything{.m_Reason = arguments.Text()});
    });
    sandbox.AddCommand("lobby wait on|off", "tells clients to wait, or to go on", [&lobby](Arguments& arguments) {
        lobby.Broadcast(WaitToConnect{.m_Waiting = arguments.Switch()});
    });
    sandbox.AddCommand("lobby send PACKET [JSON] [; PACKET [JSON]]...", "sends any packets, in one message",
                       [&lobby](Arguments& arguments) { lobby.BroadcastPayload(PayloadOf(arguments.Rest())); });
}

void AddFaultCommands(Sandbox& sandbox, LobbyServer& lobby) {
    sandbox.AddCommand("lobby link N", "is refused unless the Nth link ever made is up",
                       [&lobby](Arguments& arguments) {
                           if (!lobby.Clients().contains(arguments.Number<ConnectionId>()))
                               throw Refusal("that link is not up");
                       });
    sandbox.AddCommand("lobby drop", "closes every lobby link", [&lobby](Arguments&) { lobby.DropEveryClient(); });
    sandbox.AddCommand("lobby down on|off", "closes every lobby link, now and as it is made",
                       [&lobby](Arguments& arguments) {
                           // The flag outlasts the command: Update goes on closing new links until
                           // it is switched off, while the links already up are closed here.
                           lobby.m_IsDown = arguments.Switch();
                           if (lobby.m_IsDown) lobby.DropEveryClient();
                       });
    sandbox.AddCommand("lobby ignore [PACKET]...", "leaves just these packets unanswered: PingMsg withholds the pong",
                       [&lobby](Arguments& arguments) {
                           // Each call replaces the former list, so the command without a name
                           // makes the lobby answer everything again. An unknown name stops the
                           // loop with a Refusal, and the names before it stay ignored.
                           lobby.m_Ignored.clear();
                           // A blank packet is built just to turn the class name into its id.
                           while (!arguments.Empty())
                               lobby.m_Ignored.insert(PacketFromJson(arguments.Word(), "{}").Class().m_Id);
                       });
    sandbox.AddCommand("lobby oversize", "sends a message one byte above the limit",
                       [&lobby](Arguments&) { lobby.BroadcastPayload(Bytes(kMaxLobbyPayloadSize + 1)); });
    sandbox.AddCommand("lobby foreign", "sends an object of a class that is no packet", [&lobby](Arguments&) {
        // Both names have seven letters, so swapping them in the serialized bytes keeps the string
        // lengths in the stream right. A name of another length would break the stream instead of
        // showing an unknown class.
        const std::string ping(AsText(Serialize::ToByte(PingMsg())));
        lobby.BroadcastPayload(AsBytes(ReplaceAll(ping, "PingMsg", "Unknown")));
    });
}

}  // namespace

LobbyControls::LobbyControls(Sandbox& sandbox) {
    AddPacketCommands(sandbox, sandbox.Get<LobbyServer>());
    AddFaultCommands(sandbox, sandbox.Get<LobbyServer>());
}

REGISTER_TOPIC(LobbyControls);

}  // namespace ebrin::sandbox
