/*
 * Registers commands that spawn, find and change creatures on the current player's map. Those that
 * pick a creature read its species and go through Nearest, which takes the closest of that
 * species. Chosen wraps it, leaves out corpses and throws a Refusal when none is left; only the
 * state check lets corpses count. Nothing is remembered between commands, so each one searches
 * afresh.
 */
#include "foundation/records/Notices.h"
#include "sandbox/combat/Combat.h"
#include "sandbox/creatures/Creatures.h"
#include "sandbox/map/MapServer.h"
#include "sandbox/players/Movement.h"
#include "world/creatures/Monster.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

/// Stages an encounter, so that a journey need not hunt for one.
class CreatureCommands : public Topic {
public:
    explicit CreatureCommands(Sandbox& sandbox)
        : m_Maps(sandbox.Get<MapServer>()), m_Creatures(sandbox.Get<Creatures>()) {
        sandbox.AddCommand("creature spawn SPECIES [X Y]", "puts one beside the player; it waits to be attacked",
                           [this](Arguments& arguments) { SpawnCalm(arguments); });
        sandbox.AddCommand("creature clear", "removes the foes of the player's map for good",
                           [this](Arguments&) { m_Creatures.Clear(m_Maps.Current().MapId()); });
        // Subtracting kBeside puts the player one unit to the left: a creature at (5, 3) brings
        // the player to (4, 3).
        sandbox.AddCommand(
            "creature visit SPECIES", "puts the player beside the nearest",
            [this](Arguments& arguments) { Movement::Teleport(Hero(), Chosen(arguments).Position() - kBeside); });
        sandbox.AddCommand("creature select SPECIES", "makes the nearest the player's target",
                           [this](Arguments& arguments) { Combat::SetTarget(Hero(), &Chosen(arguments)); });
        sandbox.AddCommand(
            "creature kill SPECIES", "lets the player slay the nearest that lives",
            [this, &combat = sandbox.Get<Combat>()](Arguments& arguments) { combat.Kill(Chosen(arguments), &Hero()); });
        sandbox.AddCommand("creature glitter SPECIES on|off", "makes the nearest sparkle, or stop",
                           [this](Arguments& arguments) {
                               // The creature is looked up in its own statement so that SPECIES is
                               // read before the switch; as arguments of one call the two could be
                               // read in either order.
                               const std::uint32_t creature = Chosen(arguments).NetId();
                               Hero().TargetSendUpdateEntityGlitterState(creature, arguments.Switch());
                           });
        sandbox.AddCommand("creature sign SPECIES SIGN", "puts a sign over the nearest: QuestGiver, Shop...",
                           [this](Arguments& arguments) {
                               const std::uint32_t creature = Chosen(arguments).NetId();
                               const std::string name = arguments.Word();
                               const auto sign = EnumFromName<OverHeadIconPreset>(name);
                               // The name is repeated in the refusal, so a misspelt sign shows up
                               // at once.
                               if (!sign) throw Refusal("there is no sign '{}'", name);
                               Hero().TargetSendUpdateEntityOverHeadIcon(creature, *sign);
                           });
        sandbox.AddCommand("creature is SPECIES STATE", "is refused unless the nearest is Idle, Dead... or Gone",
                           [this](Arguments& arguments) {
                               // Corpses count here, or Dead could never match. A corpse that lies
                               // nearer than a living one is therefore the one judged. With
                               // neither on the map the state reads Gone.
                               const Ref<Monster> nearest = Nearest(ReadSpecies(arguments), /*orDead=*/true);
                               const std::string_view state = nearest ? EnumName(nearest->m_State) : "Gone";
                               if (state != arguments.Word()) throw Refusal("it is {}", state);
                           });
    }

private:
    // One unit to the right: added to the player's position when spawning, subtracted from the
    // creature's when visiting.
    static constexpr Vec2 kBeside{1, 0};

    static Species ReadSpecies(Arguments& arguments) {
        const std::string name = arguments.Word();
        if (const auto species = EnumFromName<Species>(name)) return *species;
        throw Refusal("there is no species '{}'", name);
    }

    Player& Hero() const { return m_Maps.Current().As<Player>(); }

    void SpawnCalm(Arguments& arguments) {
        const Species species = ReadSpecies(arguments);
        // Braces fix the order of evaluation, so X is read before Y. Left out, they fall back to
        // kBeside.
        const Vec2 offset{arguments.Number(kBeside.x), arguments.Number(kBeside.y)};
        Monster& monster = m_Creatures.Spawn(species, m_Maps.Current().MapId(), Hero().Position() + offset);
        // Instinct strolls only when a random number falls below a share of moveProbability, so 0
        // keeps the monster in place. Without m_CanAggro it looks for no target, yet it can still
        // take one when hurt.
        monster.moveProbability = 0;
        monster.m_CanAggro = false;
    }

    // Creatures::On lists corpses too, so they are dropped here unless orDead is set. At equal
    // distances the earlier in that list wins.
    Ref<Monster> Nearest(Species species, bool orDead) const {
        std::vector<Ref<Monster>> found = m_Creatures.On(m_Maps.Current().MapId());
        std::erase_if(found, [&](const Ref<Monster>& monster) {
            return Creatures::SpeciesOf(*monster) != species || (monster->EventDied() && !orDead);
        });
        // Taking the minimum of an empty range is undefined, so this must come first.
        if (found.empty()) return {};
        return std::ranges::min(found, {},
                                [this](const Ref<Monster>& monster) { return Hero().GetDistance(*monster); });
    }

    Monster& Chosen(Arguments& arguments) const {
        if (const Ref<Monster> nearest = Nearest(ReadSpecies(arguments), /*orDead=*/false)) return *nearest;
        throw Refusal("none lives on this map");
    }

    MapServer& m_Maps;
    Creatures& m_Creatures;
};

REGISTER_TOPIC(CreatureCommands);

}  // namespace
}  // namespace ebrin::sandbox
