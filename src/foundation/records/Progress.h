/*
 * Records a character's advancement: experience by type, the experience figure for a level, titles
 * and owned appearances. The records only carry values; no level is worked out here.
 */
#pragma once

#include <cstdint>

#include "engine/core/Fields.h"
#include "engine/core/Nullable.h"

namespace ebrin {

// Max is 6, the number of types, and can size a table indexed by type.
enum class eExperienceType : std::uint8_t { Normal, Lumber, Leather, Herbalist, ArmorSmith, AdventurePass, Max };

struct Experience {
    eExperienceType m_Type = eExperienceType::Normal;
    std::uint16_t m_Level = 0;
    std::uint32_t m_Experience = 0;
    std::uint32_t m_ExperienceMax = 0;
    FIELDS(Experience, m_Type, m_Level, m_Experience, m_ExperienceMax)
};

// The level has 8 bits here but 16 in Experience, so a table entry reaches at most level 255.
struct ExperienceDataByLevel {
    std::uint8_t m_Level = 0;
    std::uint32_t m_Experience = 0;
    FIELDS(ExperienceDataByLevel, m_Level, m_Experience)
};

enum class eTitleType : std::uint8_t { None, BeforeName, AfterName };

struct Title {
    std::uint16_t m_Id = 0;
    eTitleType m_Type = eTitleType::None;
    NullableString m_TitleString;
    FIELDS(Title, m_Id, m_Type, m_TitleString)
};

/// An entry of the appearance catalogue.
struct ItemCatalogue {
    std::uint16_t m_SlotIndex = 0;
    std::uint16_t m_Id = 0;
    bool m_Belongs = false;
    std::int32_t m_Price = 0;
    FIELDS(ItemCatalogue, m_SlotIndex, m_Id, m_Belongs, m_Price)
};

}  // namespace ebrin
