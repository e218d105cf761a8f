/*
 * Works out what an item is from its type bits, and reaches its looks through the client's
 * catalogue. The icon and the equipment textures both go through ClientTemplate, so an item
 * without a visual is handled there once.
 */
#include "foundation/records/Item.h"

#include "engine/core/Log.h"
#include "foundation/catalogues/ClientScriptableItem.h"

namespace ebrin {

eWeaponType Item::WeaponType() const {
    // If several weapon bits are set, the order of these tests decides: bow, then orb, then sword.
    if (HasAny(m_Type, eItemTypeFlags::EquipmentWeaponBow)) return eWeaponType::Bow;
    if (HasAny(m_Type, eItemTypeFlags::EquipmentWeaponOrb)) return eWeaponType::Orb;
    if (HasAny(m_Type, eItemTypeFlags::EquipmentWeaponSword)) return eWeaponType::Sword;
    return eWeaponType::None;
}

eEquipmentIndex Item::EquipmentIndex() const {
    // The type bits run in the order of the indices, from the head to the cloak.
    auto bit = ToUnderlying(eItemTypeFlags::EquipmentHead);
    // Index and bit advance together: two steps after Head, the bit has moved left by two. This
    // holds only while both enums keep the same order without gaps. The lowest bit set wins.
    for (auto index = ToUnderlying(eEquipmentIndex::Head); index < ToUnderlying(eEquipmentIndex::MAX);
         ++index, bit <<= 1) {
        if (ToUnderlying(m_Type) & bit) return eEquipmentIndex{index};
    }
    return eEquipmentIndex::None;
}

bool Item::CanUpgrade() const {
    const ItemEquipmentData data = EquipmentData();
    // Widened so that the subtraction cannot overflow. With a base tier of 2, tier 5 gives 3 and
    // may still rise, while tier 6 gives 4 and may not.
    return std::int64_t{data.m_Tier} - data.m_BaseTier < kMaxUpgrades;
}

AssetRef<ClientScriptableItem> Item::ClientTemplate() const {
    // Must precede the cast, which would turn -1 into 65535, a valid-looking id.
    if (m_ItemVisualId < 0) return nullptr;
    return ClientScriptableItem::GetClientScriptableItem(static_cast<std::uint16_t>(m_ItemVisualId));
}

Routine Item::LoadEquipmentTextureForCategory(Ref<Component> host, EquipmentVisualIndex slot) const {
    // The item may be gone by the time that the routine runs.
    const auto load = [](AssetRef<ClientScriptableItem> visual, Ref<Component> runner,
                         EquipmentVisualIndex wanted) -> Routine {
        // The visual was looked up when the call was made and is held by the routine's own
        // parameters. The lambda captures nothing, as captures would be gone once the outer method
        // returns.
        if (visual) co_await visual->LoadEquipmentTextureForCategory(runner, wanted);
    };
    return load(ClientTemplate(), host, slot);
}

AssetRef<Sprite> Item::icon() const {
    if (const auto visual = ClientTemplate()) return visual->m_Icon;
    Log::Info("<---- NO CLIENTTEMPLATE FOR ITEM {} ---->", m_Id);
    return nullptr;
}

std::string Item::ToolTip() const {
    const std::string& description = m_Description.Localised();
    // Without a description the name stands alone, with no empty line below it.
    return description.empty() ? m_Name.Localised() : m_Name.Localised() + '\n' + description;
}

}  // namespace ebrin
