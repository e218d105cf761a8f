/*
 * Plays the lobby's side of an arena queue for one character at a time. Queue remembers the
 * character, Invite offers a place, and the client's answer leads to Start or Remove. Chat,
 * console commands and lobby packets drive these steps, and each of them reaches the client
 * through Tell. The steps keep no state but the character's id, so a late timer finds either that
 * client or nobody.
 */
#include "foundation/records/Dungeon.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "net/lobby/packets/LobbyToClient.h"
#include "sandbox/lobby/LobbyServer.h"
#include "sandbox/map/MapServer.h"
#include "world/chat/Chat.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

constexpr auto kArenaQueue = ToUnderlying(eLFGType::Battleground);
constexpr std::uint32_t kArenaMap = 200;
constexpr std::int32_t kArenaInviteMilliseconds = 30'000;
constexpr double kSecondsToFill = 4;
constexpr double kSecondsOfFanfare = 2;

}  // namespace

/// The queue of an arena that has no map: it goes as far as the start. No command joins it, so saying "arena" does.
class Battleground : public Topic {
public:
    explicit Battleground(Sandbox& sandbox) : m_Sandbox(sandbox), m_Lobby(sandbox.Get<LobbyServer>()) {
        MapServer& maps = sandbox.Get<MapServer>();
        sandbox.AddCommand("arena queue", "puts the player in the arena's queue",
                           [this, &maps](Arguments&) { Queue(maps.Current().As<Player>()); });
        sandbox.AddCommand("arena invite", "fills that queue and offers the player a place",
                           [this](Arguments&) { Invite(); });
        sandbox.AddCommand("arena withdraw", "takes the player out of it", [this](Arguments&) { Remove(); });
        maps.On(&Chat::CmdMessage, [this](Chat& chat, eChatFilters, const NullableString& text) {
            // The whole message must be the word; a sentence that contains it does nothing.
            if (text.compare("arena") != 0) return;
            Queue(*chat.Object().GetComponent<Player>());
            // If the player has left the queue by then, Invite finds no client and sends nothing.
            m_Sandbox.After(kSecondsToFill, [this] { Invite(); });
        });

        m_Lobby.On<ClientLeaveLFG>([this](LobbyClient& client, const ClientLeaveLFG&) {
            // Another client's packet must not empty the queue. With nobody in it, Queued is null
            // and matches no client.
            if (&client == Queued()) Remove();
        });
        m_Lobby.On<ClientAnswerLFGInvite>([this](LobbyClient& client, const ClientAnswerLFGInvite& answer) {
            if (&client == Queued() && answer.m_MapID == kArenaMap) answer.m_Accept ? Start() : Remove();
        });
    }

private:
    // Looked up afresh at each use and not kept as a pointer, because the client may be gone
    // between two steps.
    LobbyClient* Queued() { return m_CharacterId ? m_Lobby.ClientPlaying(*m_CharacterId) : nullptr; }

    template <LobbyPacket P>
    void Tell(const P& packet) {
        if (const LobbyClient* client = Queued()) m_Lobby.Send(*client, packet);
    }

    // Members are races, with -1 for an empty place and -2 for one who is ready.

    void Queue(const Player& player) {
        // There is one place to remember, so a second player who queues takes over from the first.
        m_CharacterId = player.m_Id;
        // Three members and three empty places: the group is still being filled.
        Tell(GroupLFGBuildedPopup{.m_Players = {0, 4, 3, -1, -1, -1}, .m_LFGType = kArenaQueue});
    }

    void Invite() {
        // Now the six places are taken: four show a race and two are ready.
        Tell(GroupLFGAssemblyPopup{.m_LFGType = kArenaQueue, .m_PlayersAccept = {0, 4, -2, 1, 2, -2}});
        Tell(InviteLFGGroup{.m_MapId = kArenaMap, .m_LFGType = kArenaQueue, .m_Timer = kArenaInviteMilliseconds});
    }

    void Start() {
        Tell(GroupLFGAssemblyPopup{.m_LFGType = kArenaQueue, .m_PlayersAccept = {-2, -2, -2, -2, -2, -2}});
        Tell(StartingLFG{.m_LFGType = kArenaQueue});
        // Leaves the client time to show the start before the queue is taken away.
        m_Sandbox.After(kSecondsOfFanfare, [this] { Remove(); });
    }

    void Remove() {
        // Both packets go out before the id is cleared, since Tell finds the client by it.
        Tell(UInviteLFGGroup{.m_MapId = kArenaMap});
        Tell(RemoveFromLFG{.m_LFGType = kArenaQueue});
        m_CharacterId.reset();
    }

    Sandbox& m_Sandbox;
    LobbyServer& m_Lobby;
    std::optional<std::uint32_t> m_CharacterId;
};

REGISTER_TOPIC(Battleground);

}  // namespace ebrin::sandbox
