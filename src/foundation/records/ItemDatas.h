/*
 * Gives the same block of 32-bit words in an item four alternative readings. ItemDatas is an
 * Overlay of these records: As copies the leading words out as one view, and Set writes a view
 * back over them. Nothing here records which view was written last, so the reader must know the
 * kind of item before choosing one.
 */
#pragma once

#include <cstdint>

#include "engine/core/Fields.h"
#include "foundation/records/Overlay.h"

namespace ebrin {

// Field order is word order. m_Tier is word 0, which m_TriggerSpellID, m_TriggerRewardID and
// m_Data0 also read, so moving a field changes which word it shares with the other views.
struct ItemEquipmentData {
    std::int32_t m_Tier = 0;
    std::int32_t m_BonusAttackPct = 0;
    std::int32_t m_BonusDefensePct = 0;
    std::int32_t m_BonusCritPct = 0;
    std::int32_t m_BonusAttack = 0;
    std::int32_t m_BonusDefense = 0;
    std::int32_t m_BonusCrit = 0;
    std::int32_t m_BaseTier = 0;
    std::int32_t m_PriceUpgrade = 0;
    std::int32_t m_Data9 = 0;
    std::int32_t m_Data10 = 0;
    std::int32_t m_SwapColorID = 0;
    std::int32_t m_SwapColorIndex = 0;
    std::int32_t m_CurrentVisualID = 0;
    FIELDS(ItemEquipmentData, m_Tier, m_BonusAttackPct, m_BonusDefensePct, m_BonusCritPct, m_BonusAttack,
           m_BonusDefense, m_BonusCrit, m_BaseTier, m_PriceUpgrade, m_Data9, m_Data10, m_SwapColorID, m_SwapColorIndex,
           m_CurrentVisualID)
};

struct ConsumableData {
    std::int32_t m_TriggerSpellID = 0;
    FIELDS(ConsumableData, m_TriggerSpellID)
};

struct BoxData {
    std::int32_t m_TriggerRewardID = 0;
    FIELDS(BoxData, m_TriggerRewardID)
};

// The same 14 words by number, for code that does not care about the view: m_Data11 reads the word
// that ItemEquipmentData calls m_SwapColorID.
struct ItemData {
    std::int32_t m_Data0 = 0;
    std::int32_t m_Data1 = 0;
    std::int32_t m_Data2 = 0;
    std::int32_t m_Data3 = 0;
    std::int32_t m_Data4 = 0;
    std::int32_t m_Data5 = 0;
    std::int32_t m_Data6 = 0;
    std::int32_t m_Data7 = 0;
    std::int32_t m_Data8 = 0;
    std::int32_t m_Data9 = 0;
    std::int32_t m_Data10 = 0;
    std::int32_t m_Data11 = 0;
    std::int32_t m_Data12 = 0;
    std::int32_t m_Data13 = 0;
    FIELDS(ItemData, m_Data0, m_Data1, m_Data2, m_Data3, m_Data4, m_Data5, m_Data6, m_Data7, m_Data8, m_Data9, m_Data10,
           m_Data11, m_Data12, m_Data13)
};

using ItemDatas = Overlay<ItemEquipmentData, ConsumableData, BoxData, ItemData>;

}  // namespace ebrin
