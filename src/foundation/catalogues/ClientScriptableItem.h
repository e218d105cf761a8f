#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "foundation/content/CatalogueLoader.h"

namespace ebrin {

class Sprite;

/// How an item looks, in a bag and when worn.
class ClientScriptableItem : public Asset {
public:
    std::uint16_t m_Id = 0;
    AssetRef<Sprite> m_Icon;
    FIELDS(ClientScriptableItem, m_Id, m_Icon)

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
