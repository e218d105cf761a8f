#include "foundation/catalogues/ScriptableSummonList.h"

#include "engine/core/ProcessState.h"
#include "engine/scene/format/AssetType.h"
#include "foundation/content/LoaderScriptable.h"

namespace ebrin {

REGISTER_ASSET(ScriptableSummonList);

std::shared_ptr<const ScriptableSummonList::Templates> ScriptableSummonList::m_GameObjectCache;
ON_PROCESS_RESET(ScriptableSummonList::m_GameObjectCache = nullptr);

Routine ScriptableSummonList::LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error) {
    const auto store = [](const AssetRef<Self>& list) { m_GameObjectCache = {list, &list->m_GameObjects}; };
    return LoaderScriptable::LoadCatalogue<Self>(host, "summonlist", store, std::move(progress), std::move(error));
}

}  // namespace ebrin
