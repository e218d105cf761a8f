/*
 * Answers which worn slots an item fits. Weapons are decided by their weapon type, everything else
 * through a table keyed by equipment index.
 */
#include "foundation/records/EquipmentSlots.h"

namespace ebrin::Utils {

// Rows with several positions list them in filling order, so Ring1 comes before Ring2. The Weapon
// row names all three weapon slots and serves code that reads the table directly.
const std::map<eEquipmentIndex, std::vector<EquipmentPosition>> m_EquipmentIndexToSlotPosition = {
    {eEquipmentIndex::Head, {EquipmentPosition::Head}},
    {eEquipmentIndex::Chest, {EquipmentPosition::Chest}},
    {eEquipmentIndex::Sholder, {EquipmentPosition::Shoulder}},
    {eEquipmentIndex::Belt, {EquipmentPosition::Belt}},
    {eEquipmentIndex::Leg, {EquipmentPosition::Legs}},
    {eEquipmentIndex::Feet, {EquipmentPosition::Boots}},
    {eEquipmentIndex::Hands, {EquipmentPosition::Hands}},
    {eEquipmentIndex::Weapon, {EquipmentPosition::Weapon1, EquipmentPosition::Weapon2, EquipmentPosition::Weapon3}},
    {eEquipmentIndex::ClothesLeg, {EquipmentPosition::ClothesLeg}},
    {eEquipmentIndex::ClothesChest, {EquipmentPosition::ClothesChest}},
    {eEquipmentIndex::ClothesFeet, {EquipmentPosition::ClothesFeet}},
    {eEquipmentIndex::Ring, {EquipmentPosition::Ring1, EquipmentPosition::Ring2}},
    {eEquipmentIndex::Amulet, {EquipmentPosition::Amulet}},
    {eEquipmentIndex::Cloack, {EquipmentPosition::Cloack}},
};

std::vector<EquipmentPosition> GetEquipmentSlotPositionFromItem(const Item& item) {
    // Has to come before the table, whose Weapon row would offer all three slots: a bow may go
    // into Weapon2 only.
    if (item.IsWeapon()) {
        switch (item.WeaponType()) {
            case eWeaponType::Sword: return {EquipmentPosition::Weapon1};
            case eWeaponType::Bow: return {EquipmentPosition::Weapon2};
            // Takes orbs, and also a weapon for which WeaponType() finds no known type.
            default: return {EquipmentPosition::Weapon3};
        }
    }
    const auto row = m_EquipmentIndexToSlotPosition.find(item.EquipmentIndex());
    // An item without an equipment index arrives as None, which has no row.
    if (row == m_EquipmentIndexToSlotPosition.end()) return {};
    return row->second;
}

bool IsArmorStuff(eEquipmentIndex index) {
    using enum eEquipmentIndex;
    // Works by exclusion: the clothes pieces count as armour, None passes too, and so will any
    // index added later unless it is listed here.
    return index != Ring && index != Amulet && index != Cloack && index != Weapon;
}

}  // namespace ebrin::Utils
