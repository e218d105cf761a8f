/*
 * Spawns, steers and removes one extra player that no client controls. The commands and other
 * topics share m_Player, which is set while she is in the world; Summon fills it and Dismiss
 * empties it. The commands that need her go through Present, which refuses when she is away.
 */
#include "sandbox/players/Companion.h"

#include "sandbox/map/MapServer.h"
#include "sandbox/players/NewCharacters.h"
#include "world/chat/Chat.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

// An offset from the visitor: one who stands at (10, 4) gets her at (11.5, 4).
constexpr Vec2 kBesideThePlayer{1.5f, 0};
constexpr std::uint8_t kCompanionLevel = 3;

}  // namespace

REGISTER_TOPIC(Companion);

Companion::Companion(Sandbox& sandbox) : m_Maps(sandbox.Get<MapServer>()) {
    sandbox.AddCommand("companion come", fmt::format("brings a second player, {}, beside the first", kName),
                       [this](Arguments&) { Summon(m_Maps.Current()); });
    sandbox.AddCommand("companion leave", "takes her away", [this](Arguments&) { Dismiss(); });
    sandbox.AddCommand("companion say TEXT...", "makes her speak aloud",
                       [this](Arguments& arguments) { Present().m_Chat->RpcMsgLocal(arguments.Text()); });
    sandbox.AddCommand("companion walk X Y", "sends her there", [this](Arguments& arguments) {
        Present().m_Agent->SetDestination({arguments.Number<float>(), arguments.Number<float>()});
    });
    sandbox.AddCommand("companion select", "makes her the player's target", [this](Arguments&) {
        Player& player = m_Maps.Current().As<Player>();
        // The target is set on the server's object and then sent to the client, so that both
        // agree.
        player.target = &Present();
        player.TargetSetTarget(m_Player->NetId());
    });
}

Player& Companion::Summon(Visitor& visitor) {
    // On the same map she stays where she stands, even if the visitor has walked away. On another
    // map she is destroyed and made anew.
    if (m_Player && m_Player->m_MapID == visitor.MapId()) return *m_Player;
    Dismiss();

    const Vec2 place = visitor.As<Player>().Position() + kBesideThePlayer;
    m_Player =
        &m_Maps.Spawn<Player>(Spawnable::Key{Spawnable::Kind::Player}, visitor.MapId(), place, [&](Player& player) {
            // Spawn itself runs no OnNewPlayer action, so she is outfitted here. The level must
            // come first, because Outfit copies it into her experience entry; the map id is what
            // the check at the top of Summon compares.
            player.m_Level = kCompanionLevel;
            player.m_MapID = static_cast<std::uint16_t>(visitor.MapId());
            NewCharacters::Outfit(player, {kCharacterId, kName, {.m_Race = ToUnderlying(eRace::Cat)}});
        });
    return *m_Player;
}

void Companion::Dismiss() {
    // m_Player is emptied before the object is destroyed, and a call while she is away does
    // nothing.
    if (const Ref<Player> player = std::exchange(m_Player, {})) m_Maps.Server().Destroy(player->Object());
}

Player& Companion::Present() const {
    if (!m_Player) throw Refusal("{} is not here", kName);
    return *m_Player;
}

}  // namespace ebrin::sandbox
