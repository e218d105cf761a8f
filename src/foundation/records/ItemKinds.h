/*
 * Numbers the ways an item is classified: bit sets for its type and permissions, plain numbers for
 * quality, weapon type and slot. The two slot enums number the same body places differently, so a
 * value of one must be mapped, not cast, to the other.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.h"

namespace ebrin {

// Bits combine: equipment that is a weapon and a sword would be 1 + 1024 + 131072 = 132097.
enum class eItemTypeFlags : std::int32_t {
    None = 0,
    Equipment = 1 << 0,
    Consumable = 1 << 1,
    Quest = 1 << 2,
    EquipmentHead = 1 << 3,
    EquipmentChest = 1 << 4,
    EquipmentSholder = 1 << 5,
    EquipmentBelt = 1 << 6,
    EquipmentLeg = 1 << 7,
    EquipmentFeet = 1 << 8,
    EquipmentHands = 1 << 9,
    EquipmentWeapon = 1 << 10,
    EquipmentClothesLeg = 1 << 11,
    EquipmentClothesChest = 1 << 12,
    EquipmentClothesFeet = 1 << 13,
    EquipmentRing = 1 << 14,
    EquipmentAmulet = 1 << 15,
    EquipmentCloack = 1 << 16,
    EquipmentWeaponSword = 1 << 17,
    EquipmentWeaponOrb = 1 << 18,
    EquipmentWeaponBow = 1 << 19,
    Resource = 1 << 20,
    Box = 1 << 21,
    Recipe = 1 << 22,
    Summonable = 1 << 23,
};
FLAG_OPERATORS(eItemTypeFlags);

enum class eItemFlags : std::int32_t {
    None = 0,
    Sellable = 1,
    Tradable = 2,
    Destroyable = 4,
    ConsumeOnLaunch = 8,
    Unique = 16
};
FLAG_OPERATORS(eItemFlags);

enum class eQuality : std::uint8_t { Poor, Common, Uncommon, Rare, Epic, Legendary };

enum class eWeaponType : std::int8_t { None, Sword, Orb, Bow };

// From Head to Cloack, an entry's value plus 2 is the shift of its bit in eItemTypeFlags: Belt is
// 4, and EquipmentBelt is 1 << 6. Inserting an entry in one enum alone breaks that match.
enum class eEquipmentIndex : std::int8_t {
    None,
    Head,
    Chest,
    Sholder,
    Belt,
    Leg,
    Feet,
    Hands,
    Weapon,
    ClothesLeg,
    ClothesChest,
    ClothesFeet,
    Ring,
    Amulet,
    Cloack,
    MAX
};

/// The slot numbers of what is worn.
enum class EquipmentPosition : std::uint8_t {
    ClothesLeg,
    ClothesChest,
    ClothesFeet,
    // Numbers 3 to 5 have no name here. Counting resumes from 6, so Weapon1 is 17 and Weapon3 is
    // 19.
    Boots = 6,
    Legs,
    Belt,
    Chest,
    Ring1,
    Ring2,
    Amulet,
    Head,
    Cloack,
    Shoulder,
    Hands,
    Weapon1,
    Weapon2,
    Weapon3
};

enum class eBonusEquipmentReward : std::int32_t { None = 0, SpecStrenght = 1, SpecIntellect = 2, SpecDexterity = 4 };
FLAG_OPERATORS(eBonusEquipmentReward);

}  // namespace ebrin
