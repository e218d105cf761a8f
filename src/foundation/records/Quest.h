/*
 * Describes a quest as a character holds it: texts, state, objectives with their progress, rewards
 * and places on the map. The objective id ties a progress entry to its circles, while progress
 * itself is asked for by index, so GetObjectifIndexByID comes first when only the id is known.
 * Rewards use the loot records, with item groups that are either loose or a pack to choose from.
 */
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "foundation/records/Loot.h"

namespace ebrin {

// A reference parameter needs no full type, so the quest record does not depend on the world's
// headers.
class Player;

// Bits that can be combined: a main quest that completes itself is 8 + 16 = 24. Normal is 0, the
// absence of bits, so it must be compared with ==, not tested with &.
enum class eQuestFlags : std::int32_t {
    Normal = 0,
    Daily = 1,
    BigRewardDaily = 2,
    Achievement = 4,
    Main = 8,
    AutoComplete = 16
};
FLAG_OPERATORS(eQuestFlags);

// Tracks the character's side of the quest, apart from eQuestFlags, which describes the quest
// itself. Completed and Rewarded are separate bits, so a finished quest can still have its reward
// pending.
enum class eCharQuestFlags : std::uint8_t { None = 0, Completed = 1, Rewarded = 2, BigRewarded = 4 };
FLAG_OPERATORS(eCharQuestFlags);

enum class eQuestObjectiveType : std::uint8_t {
    None,
    KillTarget,
    GatherItems,
    SpeackNpc,
    GoToSpecificPlace,
    UseSpellOnTarget,
    Escort,
    KillPlayer,
    Dummy,
    CompleteDailyQuest,
    CompleteQuest
};

struct QuestObjectiveProgress {
    std::uint16_t m_ObjectiveId = 0;
    eQuestObjectiveType m_Type = eQuestObjectiveType::None;
    std::int32_t m_ObjectiveProgress = 0;
    // Progress and goal are stored side by side; the record does not clamp one to the other.
    std::int32_t m_ObjectiveMax = 0;
    GossipTextStructList m_ObjectiveTitle;
    /// The item to gather.
    std::int32_t m_Data0 = 0;
    FIELDS(QuestObjectiveProgress, m_ObjectiveId, m_Type, m_ObjectiveProgress, m_ObjectiveMax, m_ObjectiveTitle,
           m_Data0)
};

/// A circle on the map, in world units.
struct QuestObjectivePosition {
    std::uint32_t m_Id = 0;
    // Signed here but unsigned in QuestObjectiveProgress, so ids above 32767 would not compare
    // equal across the two.
    std::int16_t m_ObjectiveId = 0;
    std::int16_t m_X = 0;
    std::int16_t m_Y = 0;
    std::int16_t m_Radius = 0;
    FIELDS(QuestObjectivePosition, m_Id, m_ObjectiveId, m_X, m_Y, m_Radius)
};

// Groups several circles under one objective id, whereas Quest keeps its circles in a single flat
// list.
struct GeneratedQuestObjectivePosition {
    std::int16_t m_ObjectiveId = 0;
    NullableArray<QuestObjectivePosition> m_ObjectivePositions;
    FIELDS(GeneratedQuestObjectivePosition, m_ObjectiveId, m_ObjectivePositions)
};

struct Quest {
    std::uint16_t m_Id = 0;
    GossipTextStructList m_Title;
    GossipTextStructList m_Resume;
    eQuestFlags m_Flag = eQuestFlags::Normal;
    std::int32_t m_Level = 0;
    eCharQuestFlags m_CharQuestFlag = eCharQuestFlags::None;
    std::int64_t m_DateCompleted = 0;
    std::int64_t m_DateTaken = 0;
    std::int16_t m_PortraitMainMonsterId = 0;
    NullableString m_NameMainMonster;
    NullableArray<QuestObjectiveProgress> m_ObjectifsProgress;
    NullableArray<ItemsLoot> m_ItemsLoot;
    NullableArray<CurrencyLoot> m_CurrenciesLoot;
    NullableArray<ExperienceLoot> m_ExperiencesLoot;
    NullableArray<QuestObjectivePosition> m_QuestObjectivePositions;
    NullableArray<Vec2> m_QuestFinisherLocations;
    double m_TimeToComplete = 0;
    std::uint32_t m_Data0 = 0;
    FIELDS(Quest, m_Id, m_Title, m_Resume, m_Flag, m_Level, m_CharQuestFlag, m_DateCompleted, m_DateTaken,
           m_PortraitMainMonsterId, m_NameMainMonster, m_ObjectifsProgress, m_ItemsLoot, m_CurrenciesLoot,
           m_ExperiencesLoot, m_QuestObjectivePositions, m_QuestFinisherLocations, m_TimeToComplete, m_Data0)

    /// -1 when there is none.
    int GetObjectifIndexByID(int objectiveId) const;
    // True whether or not that objective is finished, since progress is not looked at.
    bool HasObjectiveOfType(eQuestObjectiveType type) const;

    // Defined in the world, which knows the player. Gathering follows the bag, whatever the server last counted.
    int GetObjectifProgress(const Player& player, int index) const;
    bool IsFulfilledClientSide(const Player& player) const;

    /// The summary, with the title in place of "{NAME}".
    std::string ToolTip() const;

    // Compares the id alone, so two copies with different progress are equal. That suits finding a
    // quest in a list, but does not detect a change.
    bool operator==(const Quest& other) const { return m_Id == other.m_Id; }
};

}  // namespace ebrin
