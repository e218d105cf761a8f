/*
 * Works out which bundle holds an item's textures for a slot, and passes that name with the item's
 * texture list to the inherited loaders. The routine and the synchronous call build the same name,
 * so they read the same bundle.
 */
#include "foundation/look/ClientEquipmentTemplate.h"

#include <fmt/core.h>

#include "foundation/text/Characters.h"

namespace ebrin {

// Slots that are drawn from one piece share a folder: a chest piece covers both arms, and legs
// include the pelvis. Clothes have folders apart from the armour for the same limbs. The trailing
// slash is needed, as BundleName adds none.
std::string_view ClientEquipmentTemplate::PartFolder(EquipmentVisualIndex slot) {
    using enum EquipmentVisualIndex;
    switch (slot) {
        case Head: return "stuff/helmet/";
        case Chest:
        case ArmLeft:
        case ArmRight: return "stuff/chest/";
        case SholderLeft:
        case SholderRight: return "stuff/shoulders/";
        case Belt: return "stuff/belt/";
        case LegLeft:
        case LegRight:
        case Pelvis: return "stuff/legs/";
        case FeetLeft:
        case FeetRight: return "stuff/feet/";
        case HandLeft:
        case HandRight: return "stuff/hands/";
        case Weapon: return "weapons/";
        case ClothesLegLeft:
        case ClothesLegRight:
        case ClothesPelvis: return "clothes/legs/";
        case ClothesArmLeft:
        case ClothesArmRight:
        case ClothesChest: return "clothes/chest/";
        case ClothesFeetLeft:
        case ClothesFeetRight: return "clothes/feet/";
        case CloakFront:
        case ClockBack: return "stuff/cloak/";
        default: return "";
    }
}

std::string ClientEquipmentTemplate::BundleName(EquipmentVisualIndex slot) const {
    // An item named "IronCap" in the Head slot gives "skins/equipment/stuff/helmet/ironcap".
    return fmt::format("skins/equipment/{}{}", PartFolder(slot), Characters::ToLower(m_Name));
}

Routine ClientEquipmentTemplate::LoadEquipmentTextureForCategory(Ref<Component> runner, EquipmentVisualIndex slot) {
    return Load(runner, m_EquipmentTexturesName, slot, BundleName(slot));
}

void ClientEquipmentTemplate::LoadEquipmentTextureForCategorySync(EquipmentVisualIndex slot) {
    LoadSync(m_EquipmentTexturesName, slot, BundleName(slot));
}

}  // namespace ebrin
