#include "foundation/catalogues/ClientScriptableBoutiqueItem.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/ProcessState.h"
#include "engine/render/Sprite.h"
#include "engine/scene/format/AssetType.h"
#include "foundation/content/LoaderScriptable.h"

namespace ebrin {

REGISTER_ASSET(ClientScriptableBoutiqueItem);

std::map<std::uint32_t, BoutiqueItemClient> ClientScriptableBoutiqueItem::m_ScriptableBoutiqueItems;
ON_PROCESS_RESET(ClientScriptableBoutiqueItem::m_ScriptableBoutiqueItems.clear());

Routine ClientScriptableBoutiqueItem::LoadScriptableBoutiqueItems(Ref<Component> host, ProgressAction progress,
                                                                  ErrorAction error) {
    return LoaderScriptable::LoadCatalogue<Self>(host, "scriptableboutiqueitem", AddVisualToItems, std::move(progress),
                                                 std::move(error));
}

void ClientScriptableBoutiqueItem::AddVisualToItems(const AssetRef<ClientScriptableBoutiqueItem>& visuals) {
    for (const BoutiqueItemClient& visual : visuals->m_Items) m_ScriptableBoutiqueItems[visual.m_Id] = visual;
}

BoutiqueItemClient ClientScriptableBoutiqueItem::GetClientScriptableItem(std::uint32_t id) {
    return HasClientScriptableItem(id) ? m_ScriptableBoutiqueItems[id] : BoutiqueItemClient();
}

}  // namespace ebrin
