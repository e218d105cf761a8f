#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "foundation/content/CatalogueLoader.h"
#include "foundation/look/ClientEquipmentTemplate.h"

namespace ebrin {

class Sprite;

/// How an item looks, in a bag and when worn.
class ClientScriptableItem : public Asset {
public:
    std::uint16_t m_Id = 0;
    AssetRef<Sprite> m_Icon;
    ClientEquipmentTemplate m_EquipmentTemplate;
    FIELDS(ClientScriptableItem, m_Id, m_Icon, m_EquipmentTemplate)

    void IncrLoader() { m_EquipmentTemplate.IncrementalLoader(); }
    void DesincrLoader() { m_EquipmentTemplate.DesincrementalLoader(); }

    EquipmentTexture GetEquipmentTextureForCategory(EquipmentVisualIndex slot) const {
        return m_EquipmentTemplate.GetEquipmentTextureForCategory(slot);
    }
    Routine LoadEquipmentTextureForCategory(Ref<Component> host, EquipmentVisualIndex slot) {
        return m_EquipmentTemplate.LoadEquipmentTextureForCategory(host, slot);
    }
    void LoadEquipmentTextureForCategorySync(EquipmentVisualIndex slot) {
        m_EquipmentTemplate.LoadEquipmentTextureForCategorySync(slot);
    }

    static Routine LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error);
    static void LoadScriptableSync();

    /// Replaces an earlier visual of the same id.
    static void AddClientScriptableItem(const AssetRef<ClientScriptableItem>& item);

    /// Null for an unknown id.
    static AssetRef<ClientScriptableItem> GetClientScriptableItem(std::uint16_t itemId);
    static bool HasClientScriptableItem(std::uint16_t itemId) { return m_ScriptableItems.contains(itemId); }

    static std::map<std::uint16_t, AssetRef<ClientScriptableItem>> m_ScriptableItems;
};

}  // namespace ebrin
