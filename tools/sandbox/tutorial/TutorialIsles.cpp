#include "sandbox/combat/Casting.h"
#include "sandbox/creatures/Creatures.h"
#include "sandbox/creatures/Population.h"
#include "sandbox/items/Inventory.h"
#include "sandbox/items/ItemTable.h"
#include "sandbox/map/MapServer.h"
#include "sandbox/players/Arrivals.h"
#include "sandbox/players/Movement.h"
#include "sandbox/quests/Dialogues.h"
#include "sandbox/quests/Quests.h"
#include "world/movement/NetworkNavMeshAgentRubberbanding2D.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

constexpr std::int32_t kVillageMap = 1;
constexpr std::int32_t kIslesMap = 4;
constexpr Vec2 kLanding{-2, 0};
/// On the way to the first teleporter.
constexpr Vec2 kSlimeHome{3, 0};
constexpr float kGateRadius = 1.4f;
/// The sword's own blow stays on the bar, or the first fight could not be won.
constexpr std::uint16_t kSlice = 1;
constexpr std::uint16_t kTaughtSpells[] = {31, 32};
constexpr std::uint16_t kOnlyObjective = 1;
constexpr std::uint16_t kLastStep = 4;

/// A teleporter of map 4, where its scene shows it. It opens once the client has reported its step.
struct Gate {
    Vec2 m_Position;
    std::uint16_t m_OpensAfter;
    /// Where it leads on the isles, and the step the client resumes at; none for the way home.
    std::optional<Vec2> m_Arrival;
    std::int32_t m_Resume = 0;
};

const Gate kGates[] = {{{8, 0}, 2, Vec2(26, 0), 0}, {{38, 0}, 3, Vec2(56, 0), 1}, {{66, 0}, kLastStep, std::nullopt}};

enum QuestId : std::uint16_t { kFirstHunt = 60, kHomeward };

QuestObjectiveProgress Goal(const char* title, eQuestObjectiveType type, Species subject) {
    return {kOnlyObjective, type, 0, 1, Untranslated(title), ToUnderlying(subject)};
}

QuestOffer FirstHunt() {
    Quest quest{.m_Id = kFirstHunt,
                .m_Title = Untranslated("A First Hunt"),
                .m_Resume = Untranslated("A slime has crept up the beach. Try your new spells on it."),
                .m_Level = 1,
                .m_PortraitMainMonsterId = ToUnderlying(Species::Guide),
                .m_NameMainMonster = "Guide",
                .m_ObjectifsProgress = {Goal("Slime driven off", eQuestObjectiveType::KillTarget, Species::Slime)},
                .m_ItemsLoot = {{ItemsLoot::kLooseItems, {MakeItem(ItemId::HealthPotion, 2)}}},
                .m_CurrenciesLoot = {CurrencyLoot::Of(eCurrency::CrystalCoin, 10)},
                .m_ExperiencesLoot = {ExperienceLoot::Of(eExperienceType::Normal, 20)},
                .m_QuestFinisherLocations = {*Population::PlaceOf(Species::Guide, kIslesMap)}};
    return {quest, kIslesMap, Species::Guide, Species::Guide, 0, "Well struck. Keep those potions on your belt."};
}

/// Given on the last isle, and handed in at home.
QuestOffer Homeward() {
    Quest quest{.m_Id = kHomeward,
                .m_Title = Untranslated("Homeward"),
                .m_Resume = Untranslated("Take the last teleporter, and tell the elder of Ebrin that you are ready."),
                .m_Level = 1,
                .m_PortraitMainMonsterId = ToUnderlying(Species::Elder),
                .m_NameMainMonster = "Elder",
                .m_ObjectifsProgress = {Goal("Speak to the elder", eQuestObjectiveType::SpeackNpc, Species::Elder)},
                .m_ExperiencesLoot = {ExperienceLoot::Of(eExperienceType::Normal, 20)},
                .m_QuestFinisherLocations = {*Population::PlaceOf(Species::Elder, kVillageMap)}};
    return {quest, kVillageMap, Species::Elder, Species::Elder, kFirstHunt, "So the isles have let you go."};
}

float DistanceToPath(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float length = glm::dot(way, way);
    const float along = length > 0 ? std::clamp(glm::dot(point - from, way) / length, 0.0f, 1.0f) : 0;
    return glm::distance(point, from + along * way);
}

/// Takes off its bonuses, as unequipping would.
void StripGear(Player& player) {
    for (int i = 0; i < player.m_Inventory.Count(); ++i) {
        const Item& item = player.m_Inventory[i];
        if (!item.IsInEquipmentSlot(true)) continue;
        const ItemEquipmentData data = item.EquipmentData();
        player.m_Caracteristics.m_Attack -= data.m_BonusAttack;
        player.m_Caracteristics.m_Defense -= data.m_BonusDefense;
        player.m_Caracteristics.m_Crit -= data.m_BonusCrit;
    }
    player.m_Inventory.Clear();
}

/// The tutorial's three isles: it readies a character, answers the client's steps, spawns the first foe, opens the
/// teleporters one after the other, and sends the character home at the end.
class TutorialIsles : public Topic {
public:
    explicit TutorialIsles(Sandbox& sandbox)
        : m_Maps(sandbox.Get<MapServer>()), m_Creatures(sandbox.Get<Creatures>()), m_Casting(sandbox.Get<Casting>()) {
        sandbox.Get<Arrivals>().m_Areas[kIslesMap] = {"The Three Isles"};
        sandbox.Get<Quests>().Add(FirstHunt());
        sandbox.Get<Quests>().Add(Homeward());
        sandbox.Get<Dialogues>().OnTalk(Species::Guide, [](Dialogue& dialogue) {
            if (dialogue.m_Player.m_MapID != kVillageMap) return;
            dialogue.Offer(
                "The isles", "New to Ebrin? The isles teach you all you need, and I can take you there.",
                NPCMenuButtons::Teleport, "Take me to the isles",
                {0, kIslesMap, static_cast<std::int32_t>(kLanding.x), static_cast<std::int32_t>(kLanding.y)});
        });
        sandbox.AddCommand("tutorial start", "takes the player to the isles as a new player, and starts the tutorial",
                           [this](Arguments&) { Enrol(m_Maps.Current(), /*travels=*/true); });

        // The teleport itself is the portals' work.
        m_Maps.On(&Player::CmdGossipTeleport, [this](Player& player, std::uint16_t mapId, int, int) {
            if (mapId == kIslesMap && player.m_MapID != kIslesMap) Enrol(m_Maps.VisitorOf(player), false);
        });
        m_Maps.On(&Player::CmdLocalPlayerIsInit, [this](Player& player) { Launch(player); });
        m_Maps.OnEntering([this](Visitor& visitor) { Return(visitor.As<Player>()); });
        m_Maps.On(&Player::CmdTutoStep, [this](Player& player, std::uint16_t step) { Report(player, step); });
        m_Maps.On(&NetworkNavMeshAgentRubberbanding2D::CmdMoved,
                  [this](NetworkNavMeshAgentRubberbanding2D& movement, Vec2 position) {
                      Step(m_Maps.VisitorOf(movement), position);
                  });
    }

private:
    struct Pupil {
        bool m_AwaitsLaunch = true;
        std::uint16_t m_Reported = 0;
        std::size_t m_GatesTaken = 0;
        std::optional<Vec2> m_LastPosition;
    };

    void Enrol(Visitor& visitor, bool travels) {
        Player& player = visitor.As<Player>();
        Ready(player);
        m_Pupils[player.m_Id] = {};
        if (visitor.MapId() == kIslesMap) return Launch(player);
        if (travels) m_Maps.Switch(visitor, kIslesMap, kLanding);
    }

    /// As a new player: the sword in the bag and nothing worn, the spells of the lessons learned, the bars empty, and
    /// no quest, daily or achievement, which the lessons would take for their own.
    void Ready(Player& player) {
        StripGear(player);
        Item sword = MakeItem(ItemId::WoodenSword);
        sword.m_Slot = Item::kFirstBagSlot;
        player.m_Inventory.Add(sword);
        Inventory::Announce(player);

        for (const std::uint16_t spell : kTaughtSpells) {
            if (!player.HasSpell(spell)) m_Casting.Teach(player, spell);
        }
        for (int i = 0; i < player.SkillBar().Count(); ++i) player.SkillBar().Set(i, {});
        if (player.HasSpell(kSlice)) player.SkillBar().Set(0, {SkillBarTypeReference::Skill, kSlice});

        player.QuestsInProgress().Clear();
        player.m_QuestsCompleted.erase(kFirstHunt);
        player.m_QuestsCompleted.erase(kHomeward);
    }

    void Launch(Player& player) {
        const auto found = m_Pupils.find(player.m_Id);
        if (found == m_Pupils.end() || player.m_MapID != kIslesMap) return;
        Pupil& pupil = found->second;
        if (!pupil.m_AwaitsLaunch) return;
        pupil.m_AwaitsLaunch = false;
        player.TargetLaunchTutorialNewPlayer();
    }

    void Return(const Player& player) {
        const auto found = m_Pupils.find(player.m_Id);
        if (found == m_Pupils.end()) return;
        found->second.m_LastPosition.reset();
        // Back after a lost link, without its lessons: nothing is left to wait for.
        if (!found->second.m_AwaitsLaunch) found->second.m_Reported = kLastStep;
    }

    void Report(Player& player, std::uint16_t step) {
        const auto pupil = m_Pupils.find(player.m_Id);
        if (pupil == m_Pupils.end()) return;
        pupil->second.m_Reported = std::max(pupil->second.m_Reported, step);
        if (step == 1 && !m_Creatures.Find(Species::PracticeSlime, kIslesMap)) {
            m_Creatures.Settle(Species::PracticeSlime, kIslesMap, kSlimeHome);
        }
    }

    void Step(Visitor& visitor, Vec2 position) {
        Player& player = visitor.As<Player>();
        const auto found = m_Pupils.find(player.m_Id);
        if (found == m_Pupils.end() || visitor.MapId() != kIslesMap || visitor.m_Arrival) return;
        Pupil& pupil = found->second;
        if (pupil.m_GatesTaken >= std::size(kGates)) return;

        // Reports can be far apart: the way between two of them counts.
        const Vec2 from = std::exchange(pupil.m_LastPosition, position).value_or(position);
        const Gate& gate = kGates[pupil.m_GatesTaken];
        if (pupil.m_Reported < gate.m_OpensAfter || DistanceToPath(gate.m_Position, from, position) > kGateRadius)
            return;
        ++pupil.m_GatesTaken;
        if (!gate.m_Arrival) {
            m_Pupils.erase(found);
            return m_Maps.Switch(visitor, kVillageMap);
        }
        // On the same map, since a new map would end the tutorial.
        Movement::Teleport(player, *gate.m_Arrival);
        pupil.m_LastPosition.reset();
        if (gate.m_Resume == 1) player.QuestsInProgress().Add(Homeward().m_Quest);
        player.TargetTutoStep(gate.m_Resume);
    }

    MapServer& m_Maps;
    Creatures& m_Creatures;
    Casting& m_Casting;
    /// By character id.
    std::map<std::uint32_t, Pupil> m_Pupils;
};

}  // namespace

REGISTER_TOPIC(TutorialIsles);

}  // namespace ebrin::sandbox
