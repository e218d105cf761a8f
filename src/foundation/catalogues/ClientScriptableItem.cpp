#include "foundation/catalogues/ClientScriptableItem.h"

#include "engine/core/ProcessState.h"
#include "engine/render/Sprite.h"
#include "engine/scene/format/AssetType.h"
#include "foundation/content/LoaderScriptable.h"

namespace ebrin {

REGISTER_ASSET(ClientScriptableItem);

namespace {

constexpr char kItemBundle[] = "scriptableitems";

}  // namespace

std::map<std::uint16_t, AssetRef<ClientScriptableItem>> ClientScriptableItem::m_ScriptableItems;
ON_PROCESS_RESET(ClientScriptableItem::m_ScriptableItems.clear());

Routine ClientScriptableItem::LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error) {
    return LoaderScriptable::LoadCatalogue<Self>(host, kItemBundle, AddClientScriptableItem, std::move(progress),
                                                 std::move(error));
}

void ClientScriptableItem::LoadScriptableSync() {
    LoaderScriptable::DownloadAssetBundleSync(kItemBundle, LoaderScriptable::StoreEach<Self>(AddClientScriptableItem));
}

void ClientScriptableItem::AddClientScriptableItem(const AssetRef<ClientScriptableItem>& item) {
    item->m_EquipmentTemplate.Init();
    m_ScriptableItems[item->m_Id] = item;
}

AssetRef<ClientScriptableItem> ClientScriptableItem::GetClientScriptableItem(std::uint16_t itemId) {
    return HasClientScriptableItem(itemId) ? m_ScriptableItems[itemId] : nullptr;
}

}  // namespace ebrin
