/*
 * Fetches the "summonlist" bundle and hands its lists to pendingLists. The first call for the
 * templates runs the stored step, which points the process-wide cache at the list; until then the
 * getter has nothing to return but null.
 */
#include "foundation/catalogues/ScriptableSummonList.h"

#include "engine/core/ProcessState.h"
#include "engine/scene/format/AssetType.h"
#include "foundation/content/LoaderScriptable.h"

namespace ebrin {

namespace {

std::shared_ptr<const ScriptableSummonList::Templates> gameObjectCache;
PendingCatalogue pendingLists;
ON_PROCESS_RESET(gameObjectCache = nullptr, pendingLists.Clear());

}  // namespace

REGISTER_ASSET(ScriptableSummonList);

Routine ScriptableSummonList::LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error) {
    // The pointer shares ownership of the whole asset while it points at one member, so the
    // templates live as long as the cache holds them.
    const auto store = [](const AssetRef<Self>& list) { gameObjectCache = {list, &list->m_GameObjects}; };
    return LoaderScriptable::LoadCatalogueWhenRead<Self>(host, "summonlist", pendingLists, store, std::move(progress),
                                                         std::move(error));
}

const ScriptableSummonList::Templates* ScriptableSummonList::GetScriptableSummonList() {
    pendingLists.Fill();
    return gameObjectCache.get();
}

}  // namespace ebrin
