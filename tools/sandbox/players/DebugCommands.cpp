/*
 * Subscribes to the developer commands and answers each with a line in the player's debug log.
 * Commands without arguments that need only a fixed text go through Echo, and those with arguments
 * format their own. The stat commands share SetStats, which also reports through Tell. The
 * handlers hold no pointer to this object.
 */
#include "engine/core/Random.h"
#include "sandbox/Sandbox.h"
#include "sandbox/map/MapServer.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

/// Answers the developer panels: each command is echoed to the debug log, and the stat commands change the stats.
class DebugCommands : public Topic {
public:
    explicit DebugCommands(Sandbox& sandbox) : m_Maps(sandbox.Get<MapServer>()) {
        Echo(&Player::CmdTestBerserk, "berserk");
        Echo(&Player::CmdEndDungeon, "end of dungeon");
        Echo(&Player::CmdSpawnMoney, "money");
        m_Maps.On(&Player::CmdTestItem, [](Player& player, int index) { Tell(player, fmt::format("item {}", index)); });
        m_Maps.On(&Player::CmdAddComboPoint,
                  [](Player& player, int points) { Tell(player, fmt::format("combo +{}", points)); });
        m_Maps.On(&Player::CmdRPCSkillAnimation, [](Player& player, std::uint32_t spell, std::uint32_t effect) {
            Tell(player, fmt::format("spell {}, effect {}", spell, effect));
        });

        // The random value is drawn once per command, so attack, defense and crit come out equal.
        m_Maps.On(&Player::CmdRandStats, [](Player& player) { SetStats(player, Random::Int(kBadStats, kGoodStats)); });
        m_Maps.On(&Player::CmdDebugGoodStuff, [](Player& player) { SetStats(player, kGoodStats); });
        m_Maps.On(&Player::CmdDebugBadStuff, [](Player& player) { SetStats(player, kBadStats); });
    }

private:
    static constexpr int kBadStats = 1;
    static constexpr int kGoodStats = 99;

    static void Tell(Player& player, const std::string& what) { player.TargetSendAddDebugDamageLog("Debug: " + what); }

    // Changes three stats and leaves the others, such as the maximum health, as they were.
    // UpdateToPlayer must follow the assignments, since it is given the stats as they then stand.
    static void SetStats(Player& player, std::uint32_t value) {
        Caracteristics& stats = player.m_Caracteristics;
        stats.m_Attack = stats.m_Defense = stats.m_Crit = value;
        stats.UpdateToPlayer(player);
        Tell(player, fmt::format("stats at {}", value));
    }

    template <class Command>
    void Echo(Command command, const char* what) {
        // Only the pointer is captured, so the text must outlive the subscription, as a string
        // literal does.
        m_Maps.On(command, [what](Player& player) { Tell(player, what); });
    }

    MapServer& m_Maps;
};

}  // namespace

REGISTER_TOPIC(DebugCommands);

}  // namespace ebrin::sandbox
