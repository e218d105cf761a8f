/*
 * Plays a dungeon run as a state machine that goes from the queue to the vault map and back to the
 * lobby map. Gossip commands, lobby packets, kills and sandbox commands push the stage on as they
 * arrive, while Update moves it on once the stage's time is up. They share m_Stage, m_Due and
 * m_Player, and m_Player counts only while the stage is not Idle. Winning or losing goes through
 * Finish, which shows the result and pays, and the trip home follows after a short pause.
 */
#include "foundation/records/Dungeon.h"
#include "net/lobby/packets/ClientToLobby.h"
#include "net/lobby/packets/LobbyToClient.h"
#include "sandbox/creatures/Creatures.h"
#include "sandbox/lobby/LobbyServer.h"
#include "sandbox/map/MapServer.h"
#include "sandbox/players/Companion.h"
#include "sandbox/social/DungeonRewards.h"
#include "world/creatures/Monster.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

/// One run at a time: the queue fills by itself, and the run is won when the vault's warden falls.
class DungeonRuns : public Topic {
public:
    explicit DungeonRuns(Sandbox& sandbox)
        : m_Sandbox(sandbox), m_Maps(sandbox.Get<MapServer>()), m_Lobby(sandbox.Get<LobbyServer>()) {
        m_Maps.On(&Player::CmdGossipSubscribDungeon, [this](Player& player, std::uint8_t, bool) { Enqueue(player); });
        m_Lobby.On<ClientLeaveLFG>([this](LobbyClient& client, const ClientLeaveLFG&) {
            if (IsQueued(client)) Dequeue();
        });
        // An answer for another map is ignored, and so is one that comes once the stage has moved
        // on, so a second acceptance cannot start the run again.
        m_Lobby.On<ClientAnswerLFGInvite>([this](LobbyClient& client, const ClientAnswerLFGInvite& answer) {
            if (IsQueued(client) && answer.m_MapID == kVaultMap) answer.m_Accept ? Start() : Dequeue();
        });
        // Only kills by the run's own player on the vault map count. The warden is counted before
        // Finish reads m_Kills, so four slimes and the warden make 5 in the summary.
        sandbox.Get<Creatures>().OnSlain([this](Monster& victim, Player& killer) {
            if (m_Stage != Progress::Running || m_Player != &killer || MapServer::MapOf(victim) != kVaultMap) return;
            ++m_Kills;
            ++killer.CrystalCount();
            if (Creatures::SpeciesOf(victim) == Species::Warden) Finish(/*won=*/true);
        });

        // A held queue stays in Queued with its time already up, so the invitation goes out at the
        // first update after the switch is turned off.
        sandbox.AddCommand("dungeon hold on|off", "keeps the queue from filling",
                           [this](Arguments& arguments) { m_IsHeld = arguments.Switch(); });
        sandbox.AddCommand("dungeon win", "ends the run as won", [this](Arguments&) { Finish(true); });
        sandbox.AddCommand("dungeon lose", "ends the run as lost", [this](Arguments&) { Finish(false); });
    }

    void Update() override {
        // Running is entered with no delay and is due at once, but the switch has no case for it,
        // so a run lasts until Finish is called.
        if (m_Stage == Progress::Idle || m_Sandbox.Now() < m_Due) return;
        switch (m_Stage) {
            case Progress::Queued:
                if (!m_IsHeld) Invite();
                break;
            // An invitation left unanswered for kAnswerSeconds ends like a declined one.
            case Progress::Invited: Dequeue(); break;
            case Progress::Starting: Enter(); break;
            case Progress::Finished: SendTo(kLobbyMap); break;
            default: break;
        }
    }

private:
    enum class Progress { Idle, Queued, Invited, Starting, Running, Finished };

    static constexpr std::int32_t kLobbyMap = 104;
    static constexpr std::int32_t kVaultMap = 3;
    // Sent in the place of a race for a member who has not been found yet.
    static constexpr std::int8_t kEmpty = -1;
    static constexpr std::int8_t kReady = -2;
    static constexpr int kPauseSeconds = 2;
    static constexpr int kAnswerSeconds = 60;
    static constexpr int kBonusSeconds = 180;
    static constexpr int kBannerSeconds = 5;
    static constexpr int kCrystalsForAWin = 120;

    // Sets stage and deadline together, so that no stage inherits the deadline of the last.
    // Reached at 100 with 60 seconds, Invited is due at 160.
    void Reach(Progress stage, double seconds = 0) {
        m_Stage = stage;
        m_Due = m_Sandbox.Now() + seconds;
    }

    template <LobbyPacket P>
    void Tell(const P& packet) {
        // Without a lobby client for the player the packet is dropped, and the run goes on.
        if (const LobbyClient* client = m_Lobby.ClientPlaying(m_Player->m_Id)) m_Lobby.Send(*client, packet);
    }

    // The stage is tested first because m_Player is empty until somebody has queued.
    bool IsQueued(const LobbyClient& client) const {
        return (m_Stage == Progress::Queued || m_Stage == Progress::Invited) && client.m_Character &&
               client.m_Character->m_Id == m_Player->m_Id;
    }

    void ShowGroup(std::int8_t second, std::int8_t third) {
        Tell(GroupLFGBuildedPopup{
            .m_Players = {static_cast<std::int8_t>(m_Player->m_Characteristic.m_Race), second, third}});
    }

    void Enqueue(Player& player) {
        m_Player = &player;
        ShowGroup(kEmpty, kEmpty);
        Reach(Progress::Queued, kPauseSeconds);
    }

    void Invite() {
        ShowGroup(ToUnderlying(eRace::Cat), ToUnderlying(eRace::Pig));
        // The packet's timer is given as 60 * 1000 = 60000 and Reach takes plain seconds; both
        // come from kAnswerSeconds, so they must change together.
        Tell(InviteLFGGroup{.m_MapId = kVaultMap, .m_Timer = kAnswerSeconds * 1000, .m_Difficulty = 2});
        Reach(Progress::Invited, kAnswerSeconds);
    }

    // Serves leaving, declining and a missed invitation alike, so it withdraws the invitation even
    // when none has gone out yet.
    void Dequeue() {
        Tell(UInviteLFGGroup{.m_MapId = kVaultMap});
        Tell(RemoveFromLFG{});
        Reach(Progress::Idle);
    }

    void Start() {
        Tell(GroupLFGAssemblyPopup{.m_PlayersAccept = {kReady, kReady, kReady}, .m_TotalPlayerNeeded = 3});
        Tell(StartingLFG{});
        Reach(Progress::Starting, kPauseSeconds);
    }

    /// False, and the run is over, when its player has left the game.
    bool SendTo(std::int32_t mapId) {
        Visitor& visitor = m_Maps.VisitorOf(*m_Player);
        // Idle is set before the check, so the run is over even if the trip fails. A caller that
        // wants another stage must set it afterwards, as Enter does.
        Reach(Progress::Idle);
        if (!visitor.IsPlayed()) return false;
        m_Maps.Switch(visitor, mapId);
        return true;
    }

    // The counters are reset before the switch, so nothing from an earlier run reaches the vault.
    // The run's clock starts here too, and so includes the time the switch takes.
    void Enter() {
        Tell(RemoveFromLFG{});
        m_Kills = 0;
        m_Player->CrystalCount() = 0;
        m_Player->DeathRefusalBonus() = 1;
        m_Player->NextBonusTimer() = Network::Time() + kBonusSeconds;
        m_Began = m_Sandbox.Now();
        if (SendTo(kVaultMap)) Reach(Progress::Running);
    }

    void Finish(bool won) {
        // The stage is tested before m_Player is used, which may still be empty. As the stage is
        // Finished afterwards, a "dungeon win" typed after the warden's fall is refused and cannot
        // pay twice.
        if (m_Stage != Progress::Running || !m_Maps.VisitorOf(*m_Player).IsPlayed())
            throw Refusal("no run is under way");

        constexpr std::uint8_t kBossCounter = 1;
        const int crystals = won ? kCrystalsForAWin : 0;
        m_Player->TargetUpdateUIBossKill(kBossCounter, won, 1);
        m_Player->TargetUpdateCurseChestCount(won);
        m_Player->TargetDungeonFinisher(won);
        // The members' figures are fixed and add up to 100; they do not follow from the kills,
        // which are all credited to the player.
        m_Player->TargetUpdateDungeonEndUI({{Companion::kName, 27}, {m_Player->Name(), 58}, {"Borin", 15}},
                                           {.m_Currency = crystals,
                                            .m_TotalMobKillByPlayer = m_Kills,
                                            .m_TotalMobKill = m_Kills,
                                            .m_TotalPct = won ? 100 : 0,
                                            .m_TotalTime = TruncateToInt(m_Sandbox.Now() - m_Began)});
        DungeonRewards::Pay(*m_Player, crystals);
        if (won) DungeonRewards::Offer(*m_Player);
        Reach(Progress::Finished, kBannerSeconds);
    }

    Sandbox& m_Sandbox;
    MapServer& m_Maps;
    LobbyServer& m_Lobby;
    // Keeps its value after a run, so m_Stage tells whether it still matters.
    Ref<Player> m_Player;
    Progress m_Stage = Progress::Idle;
    /// When the stage ends by itself.
    double m_Due = 0;
    double m_Began = 0;
    int m_Kills = 0;
    bool m_IsHeld = false;
};

REGISTER_TOPIC(DungeonRuns);

}  // namespace
}  // namespace ebrin::sandbox
