#pragma once

#include <cstdint>

#include "engine/core/Fields.h"
#include "engine/core/Nullable.h"

namespace ebrin {

enum class SkillBarTypeReference : std::uint8_t { None, Skill, ItemInventory, ItemEquipment };

/// A slot of the player's bars: 0 to 4 are the skill bar, 5 to 9 the item bar.
struct SkillbarEntry {
    SkillBarTypeReference m_Reference = SkillBarTypeReference::None;
    std::uint16_t m_Id = 0;
    /// The visual id of an inventory item.
    std::int32_t m_Data0 = 0;
    FIELDS(SkillbarEntry, m_Reference, m_Id, m_Data0)
};

struct ShortCut {
    std::uint32_t m_Id = 0;
    FIELDS(ShortCut, m_Id)
};

/// Max marks an empty slot.
enum class ShortCutBarTypeReference : std::uint8_t {
    Bag,
    Map,
    Stuff,
    Guild,
    Skills,
    Group,
    Quests,
    Sale,
    Craft,
    Bug,
    Shop,
    Achievements,
    Max
};

/// A slot of the menu shortcut bar.
struct ShortCutBarEntry {
    ShortCutBarTypeReference m_ShortCutType = ShortCutBarTypeReference::Bag;
    std::uint16_t m_IdOrIndex = 0;
    NullableString m_NameShortCut;
    FIELDS(ShortCutBarEntry, m_ShortCutType, m_IdOrIndex, m_NameShortCut)
};

}  // namespace ebrin
