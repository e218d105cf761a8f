#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "foundation/content/CatalogueLoader.h"

namespace ebrin {

class AnimatorController;
class Sprite;

struct BoutiqueItemClient {
    std::uint32_t m_Id = 0;
    AssetRef<Sprite> m_Icon;
    /// The animated preview, if it has one.
    AssetRef<AnimatorController> m_Gif;
    FIELDS(BoutiqueItemClient, m_Id, m_Icon, m_Gif)
};

/// How entries of the boutique look.
class ClientScriptableBoutiqueItem : public Asset {
public:
    std::vector<BoutiqueItemClient> m_Items;
    FIELDS(ClientScriptableBoutiqueItem, m_Items)

    static Routine LoadScriptableBoutiqueItems(Ref<Component> host, ProgressAction progress, ErrorAction error);

    /// Later visuals replace earlier ones of the same id.
    static void AddVisualToItems(const AssetRef<ClientScriptableBoutiqueItem>& visuals);

    /// An empty visual for an unknown id.
    static BoutiqueItemClient GetClientScriptableItem(std::uint32_t id);
    static bool HasClientScriptableItem(std::uint32_t id) { return m_ScriptableBoutiqueItems.contains(id); }

    static std::map<std::uint32_t, BoutiqueItemClient> m_ScriptableBoutiqueItems;
};

}  // namespace ebrin
