/*
 * Defines an item as the client knows it: identity, slot, kind and texts in one record. Most
 * questions are answered from three fields: m_Slot says where it is, m_Type what it is, and
 * m_Flags what may be done with it. Questions about looks go to the client's catalogue instead.
 */
#pragma once

#include <cstdint>

#include "engine/core/Asset.h"
#include "foundation/records/ItemDatas.h"
#include "foundation/records/ItemKinds.h"
#include "foundation/text/GossipText.h"

namespace ebrin {

// Declared only by name to keep their headers out of this one. The underlying type of
// EquipmentVisualIndex must match its full definition.
class ClientScriptableItem;
class Component;
class Routine;
class Sprite;
enum class EquipmentVisualIndex : std::int8_t;
template <class T>
class Ref;

struct Item {
    // The slots are one row of numbers: 0 to 5 hold clothes, 6 to 16 equipment, 17 to 19 weapons,
    // and 30 upwards the bags. Numbers 20 to 29 satisfy none of the slot tests below.
    static constexpr int kFirstEquipmentSlot = 6;
    static constexpr int kFirstWeaponSlot = 17;
    static constexpr int kLastWeaponSlot = 19;
    static constexpr int kFirstBagSlot = 30;
    // Counted in tiers above the item's base tier, not from tier 0.
    static constexpr int kMaxUpgrades = 4;

    std::uint16_t m_Id = 0;
    // One byte, so a single stack ends at 255; a sum over stacks needs a wider type.
    std::uint8_t m_Amount = 0;
    /// Negative for an item without a visual.
    std::int32_t m_ItemVisualId = 0;
    ItemDatas m_Datas;
    /// Negative for an item in no slot.
    std::int16_t m_Slot = 0;
    // A set of bits, so one item can answer yes to several of the kind tests below.
    eItemTypeFlags m_Type = eItemTypeFlags::None;
    eItemFlags m_Flags = eItemFlags::None;
    eQuality m_Quality = eQuality::Poor;
    std::uint16_t m_LevelMin = 0;
    GossipTextStructList m_Name;
    GossipTextStructList m_Description;
    std::uint16_t m_Data0 = 0;
    FIELDS(Item, m_Id, m_Amount, m_ItemVisualId, m_Datas, m_Slot, m_Type, m_Flags, m_Quality, m_LevelMin, m_Name,
           m_Description, m_Data0)

    bool IsInEquipmentClothesSlot() const { return m_Slot >= 0 && m_Slot < kFirstEquipmentSlot; }
    // Slot 18 passes only with weapons, slot 16 passes either way, and clothes in slots 0 to 5
    // never do.
    bool IsInEquipmentSlot(bool withWeapons) const {
        return m_Slot >= kFirstEquipmentSlot && (withWeapons ? m_Slot <= kLastWeaponSlot : m_Slot < kFirstWeaponSlot);
    }
    // Has no upper limit, so the size of the bags must be checked elsewhere.
    bool IsInBagSlot() const { return m_Slot >= kFirstBagSlot; }
    bool IsNotInASlot() const { return m_Slot < 0; }

    bool sellable() const { return HasAny(m_Flags, eItemFlags::Sellable); }
    bool tradable() const { return HasAny(m_Flags, eItemFlags::Tradable); }
    bool destroyable() const { return HasAny(m_Flags, eItemFlags::Destroyable); }
    bool IsUnique() const { return HasAny(m_Flags, eItemFlags::Unique); }

    bool IsEquipment() const { return HasAny(m_Type, eItemTypeFlags::Equipment); }
    bool IsConsumable() const { return HasAny(m_Type, eItemTypeFlags::Consumable); }
    bool IsQuestItem() const { return HasAny(m_Type, eItemTypeFlags::Quest); }
    bool IsWeapon() const { return HasAny(m_Type, eItemTypeFlags::EquipmentWeapon); }
    bool IsBox() const { return HasAny(m_Type, eItemTypeFlags::Box); }
    bool IsRecipe() const { return HasAny(m_Type, eItemTypeFlags::Recipe); }
    // Being a quest item does not make an item usable; it needs one of these four kinds as well.
    bool IsUsable() const { return IsConsumable() || IsRecipe() || IsEquipment() || IsBox(); }

    // Gives a copy, so changing it leaves the item as it was. The type is not checked here: ask
    // IsEquipment() first, as other items' data is not meant to be read this way.
    ItemEquipmentData EquipmentData() const { return m_Datas.As<ItemEquipmentData>(); }
    eWeaponType WeaponType() const;
    eEquipmentIndex EquipmentIndex() const;
    std::uint16_t LevelMin() const { return m_LevelMin; }
    /// Items do not wear out.
    float DurabilityPct() const { return 1; }
    // True while the item is fewer than kMaxUpgrades tiers above its base. It reads the equipment
    // data, so it makes sense for equipment only.
    bool CanUpgrade() const;

    /// Null for an item without a visual. For that, icon() also logs a line.
    AssetRef<ClientScriptableItem> ClientTemplate() const;
    // Looks the visual up anew on each call, so a caller that draws often may want to keep the
    // result.
    AssetRef<Sprite> icon() const;
    /// Loads nothing for an item without a visual.
    Routine LoadEquipmentTextureForCategory(Ref<Component> host, EquipmentVisualIndex slot) const;

    /// The name and, below it, the description.
    std::string ToolTip() const;
};

}  // namespace ebrin
