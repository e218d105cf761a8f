/*
 * Fills the sandbox with the village's quests, achievements, greetings and map icons. Quests are
 * written as short `Errand` rows, which `OfferOf` expands into the full `QuestOffer` that `Quests`
 * takes. Everything is registered once, when `VillageStory` is constructed; the class keeps no
 * state, and the other topics call the handlers it leaves with them. Achievements share the `Goal`
 * helper with the quests, but are added to a new player's log instead of being offered by a
 * character.
 */
#include "sandbox/creatures/Population.h"
#include "sandbox/items/ItemTable.h"
#include "sandbox/map/MapServer.h"
#include "sandbox/players/Arrivals.h"
#include "sandbox/quests/Dialogues.h"
#include "sandbox/quests/Quests.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

using enum eQuestObjectiveType;

constexpr std::int32_t kVillageMap = 1;
constexpr std::int32_t kWoodMap = 2;
// `Goal` puts this id on the objective and `OfferOf` puts it on the map position, so that both
// name the same objective.
constexpr std::uint16_t kOnlyObjective = 1;
constexpr std::int16_t kCampRadius = 4;
// 1800 seconds, which `OfferOf` gives to daily errands alone; the others get 0.
constexpr double kPatrolSeconds = 30 * 60;

/// A quest of one objective.
struct Errand {
    // Errands use 1 to 5 and `GiveAchievements` starts at 101, so a new id from 6 to 100 collides
    // with neither.
    std::uint16_t m_Id;
    const char* m_Title;
    const char* m_Summary;
    const char* m_Thanks;
    eQuestFlags m_Flag = eQuestFlags::Normal;
    // Holds another errand's `m_Id`. The chain runs 1, 2, 3, while errands 4 and 5 leave this at 0
    // and wait for nothing.
    int m_After = 0;
    Species m_Giver;
    // Reads `m_Giver`, which therefore has to stay declared before it. Only errand 2 differs: the
    // elder gives it and the guard ends it.
    Species m_Finisher = m_Giver;
    QuestObjectiveProgress m_Objective;
    /// Whose place the map shows.
    std::optional<Species> m_Near{};
    std::uint16_t m_Coins = 0;
    std::uint16_t m_Experience = 0;
    std::vector<ItemsLoot> m_Items{};
};

// The subject is `auto` because it may be a `Species`, an `ItemId` or a plain 0, all cast to the
// one integer that the objective stores. Only the type tells them apart afterwards, so the two
// must fit: `GatherItems` goes with an item, `KillTarget` with a species.
QuestObjectiveProgress Goal(const char* title, eQuestObjectiveType type, int count, auto subject) {
    return {kOnlyObjective, type, 0, count, Untranslated(title), static_cast<std::int32_t>(subject)};
}

// Designated initialisers have to follow the member order of `Errand`, and a member left out takes
// its default: errand 4 names no flag and is Normal, errand 5 names no experience and gives 0.
std::vector<Errand> Errands() {
    return {
        {.m_Id = 1,
         .m_Title = "Trouble in the Fields",
         .m_Summary = "Slimes have oozed up from under the south field, and they are eating the seed corn. Drive three "
                      "of them off.",
         .m_Thanks = "The field is quiet again. Take something better than that wooden sword: you will need it.",
         .m_Flag = eQuestFlags::Main,
         .m_Giver = Species::Elder,
         .m_Objective = Goal("Slimes driven off", KillTarget, 3, Species::Slime),
         .m_Near = Species::Slime,
         .m_Coins = 40,
         .m_Experience = 60,
         .m_Items = {{ItemsLoot::kLooseItems, {MakeItem(ItemId::Bread, 2)}},
                     {1, {MakeItem(ItemId::IronSword), MakeItem(ItemId::Bow), MakeItem(ItemId::Orb)}}}},
        {.m_Id = 2,
         .m_Title = "A Word with the Watch",
         .m_Summary = "Slimes only climb when something stirs below. Tell the guard at the bridge what you have seen.",
         .m_Thanks = "From under the fields? Then it is the vault. I feared as much.",
         .m_Flag = eQuestFlags::Main,
         .m_After = 1,
         .m_Giver = Species::Elder,
         .m_Finisher = Species::Guard,
         .m_Objective = Goal("Speak to the guard", SpeackNpc, 1, Species::Guard),
         .m_Experience = 30},
        {.m_Id = 3,
         .m_Title = "The Warden Wakes",
         .m_Summary = "The vault's gate stands in the north of Whisperwood, over the bridge. Go down and put its "
                      "warden back to sleep.",
         .m_Thanks = "Ebrin will sleep soundly tonight, and so will I.",
         .m_Flag = eQuestFlags::Main,
         .m_After = 2,
         .m_Giver = Species::Guard,
         .m_Objective = Goal("Defeat the Warden", KillTarget, 1, Species::Warden),
         .m_Coins = 200,
         .m_Experience = 250,
         .m_Items = {{ItemsLoot::kLooseItems, {MakeItem(ItemId::Cloak)}}}},
        {.m_Id = 4,
         .m_Title = "Jelly for Jam",
         .m_Summary = "Nothing sets a jam like slime jelly. Bring me two lumps, and tell nobody at the market.",
         .m_Thanks = "Lovely and wobbly. Not a word, mind!",
         .m_Giver = Species::Farmer,
         .m_Objective = Goal("Slime jelly", GatherItems, 2, ItemId::Jelly),
         .m_Near = Species::Slime,
         .m_Coins = 25,
         .m_Experience = 30,
         .m_Items = {{ItemsLoot::kLooseItems, {MakeItem(ItemId::HealthPotion, 2)}}}},
        {.m_Id = 5,
         .m_Title = "Hedge Patrol",
         .m_Summary = "The shrubs across the river have taken to walking again. Prune two.",
         .m_Thanks = "Neatly done. They will be back tomorrow.",
         .m_Flag = eQuestFlags::Daily,
         .m_Giver = Species::Guard,
         .m_Objective = Goal("Shrubs pruned", KillTarget, 2, Species::Shrub),
         .m_Near = Species::Shrub,
         .m_Coins = 30},
    };
}

// Places are looked up on the village map and dereferenced without a check. The finisher, and the
// creature in `m_Near` if there is one, must therefore have a place on that map.
QuestOffer OfferOf(const Errand& errand) {
    // The level follows from the chain: errand 3 has `m_After` 2 and gets level 3, errand 4 has 0
    // and gets level 1. Portrait and name are the giver's, although the fields speak of a monster.
    Quest quest{.m_Id = errand.m_Id,
                .m_Title = Untranslated(errand.m_Title),
                .m_Resume = Untranslated(errand.m_Summary),
                .m_Flag = errand.m_Flag,
                .m_Level = errand.m_After + 1,
                .m_PortraitMainMonsterId = ToUnderlying(errand.m_Giver),
                .m_NameMainMonster = EnumName(errand.m_Giver),
                .m_ObjectifsProgress = {errand.m_Objective},
                .m_ItemsLoot = errand.m_Items,
                .m_CurrenciesLoot = {CurrencyLoot::Of(eCurrency::CrystalCoin, errand.m_Coins)},
                .m_ExperiencesLoot = {ExperienceLoot::Of(eExperienceType::Normal, errand.m_Experience)},
                .m_QuestFinisherLocations = {*Population::PlaceOf(errand.m_Finisher, kVillageMap)},
                .m_TimeToComplete = errand.m_Flag == eQuestFlags::Daily ? kPatrolSeconds : 0};
    // Errand 4 asks for jelly, an item, so it names the slimes as the camp to mark. Errands 2 and
    // 3 name nobody and get no marker.
    if (errand.m_Near) {
        const Vec2 camp = *Population::PlaceOf(*errand.m_Near, kVillageMap);
        quest.m_QuestObjectivePositions = {{.m_ObjectiveId = kOnlyObjective,
                                            .m_X = RoundToInt<std::int16_t>(camp.x),
                                            .m_Y = RoundToInt<std::int16_t>(camp.y),
                                            .m_Radius = kCampRadius}};
    }
    // Filled by position, in the member order of `QuestOffer`. Giver and finisher have the same
    // type, so swapping them would still compile.
    return {quest, kVillageMap, errand.m_Giver, errand.m_Finisher, errand.m_After, errand.m_Thanks};
}

void GiveAchievements(Visitor& visitor) {
    // Raised before each use, so the ids run from 101 to 105 in the order of the calls below. Add
    // new achievements at the end, or the later ones change id.
    std::uint16_t id = 100;
    const auto add = [&](const char* title, std::uint32_t points, const QuestObjectiveProgress& goal) {
        visitor.As<Player>().QuestsInProgress().Add({.m_Id = ++id,
                                                     .m_Title = Untranslated(title),
                                                     .m_Flag = eQuestFlags::Achievement,
                                                     .m_ObjectifsProgress = {goal},
                                                     .m_Data0 = points});
    };
    // Subject 0 matches the default of `Quests::Advance`, for goals that single out no creature or
    // item.
    add("A Helping Hand", 10, Goal("Complete a quest", CompleteQuest, 1, 0));
    add("Good Neighbour", 20, Goal("Quests completed", CompleteQuest, 5, 0));
    // Counted apart from errand 1: a slime slain during that errand advances both, since `Advance`
    // serves every open objective of the same type and subject.
    add("Sticky Boots", 10, Goal("Slimes defeated", KillTarget, 10, Species::Slime));
    add("Fowl Play", 5, Goal("Chickens defeated", KillTarget, 5, Species::Chicken));
    add("Vault Breaker", 50, Goal("Defeat the Warden", KillTarget, 1, Species::Warden));
}

/// The village's quests, achievements, small talk and points of interest.
class VillageStory : public Topic {
public:
    explicit VillageStory(Sandbox& sandbox) {
        for (const Errand& errand : Errands()) sandbox.Get<Quests>().Add(OfferOf(errand));
        // Achievements need a player to belong to, so the constructor only leaves the function
        // that adds them.
        sandbox.Get<MapServer>().OnNewPlayer(GiveAchievements);
        AddSmallTalk(sandbox.Get<Dialogues>());
        AddIcons(sandbox.Get<Arrivals>());
    }

private:
    static void AddSmallTalk(Dialogues& dialogues) {
        const std::pair<Species, const char*> greetings[] = {
            {Species::Elder, "Welcome to Ebrin. We are few, and there is always more to do than hands to do it."},
            {Species::Farmer, "Mind the cabbages."},
            {Species::Guard, "All quiet on the bridge. It is the other side that worries me."},
            {Species::Ranger, "Tread softly. The beetles hear better than they see."}};
        for (const auto& [speaker, greeting] : greetings) {
            // Copies the pointer, not the local array's element, which is gone when somebody
            // talks. The text itself is a string literal and lasts as long as the program.
            dialogues.OnTalk(speaker, [text = greeting](Dialogue& dialogue) { dialogue.Say(text); });
        }
        dialogues.OnTalk(Species::Ranger, [](Dialogue& dialogue) {
            dialogue.Offer("The way home", "I know a short cut to the village square.", NPCMenuButtons::Teleport,
                           "Lead the way", {0, kVillageMap, 0, 0});
        });
    }

    static void AddIcons(Arrivals& arrivals) {
        const auto add = [&](std::int32_t mapId, OverHeadIconPreset kind, Vec2 position) {
            arrivals.m_Areas[mapId].m_Icons.push_back({.m_TypeIcon = kind, .m_Position = position});
        };
        // These three icons take their place from the character who does the work, so they follow
        // when the population is rearranged. The points below are fixed coordinates and have to be
        // moved by hand.
        add(kVillageMap, OverHeadIconPreset::Shop, *Population::PlaceOf(Species::Merchant, kVillageMap));
        add(kVillageMap, OverHeadIconPreset::Repair, *Population::PlaceOf(Species::Smith, kVillageMap));
        add(kVillageMap, OverHeadIconPreset::Transmo, *Population::PlaceOf(Species::Hairdresser, kVillageMap));
        add(kVillageMap, OverHeadIconPreset::Respawn, {-4, -3});
        add(kVillageMap, OverHeadIconPreset::Respawn, {21, 5});
        add(kWoodMap, OverHeadIconPreset::Respawn, {-16, 3});
        add(kWoodMap, OverHeadIconPreset::LFGSubscriptionPVE, {12, 13});
    }
};

REGISTER_TOPIC(VillageStory);

}  // namespace
}  // namespace ebrin::sandbox
