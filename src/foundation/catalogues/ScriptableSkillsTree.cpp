#include "foundation/catalogues/ScriptableSkillsTree.h"

#include "engine/core/ProcessState.h"
#include "engine/scene/format/AssetType.h"
#include "foundation/content/LoaderScriptable.h"

namespace ebrin {

REGISTER_ASSET(ScriptableSkillsTree);

AssetRef<ScriptableSkillsTree> ScriptableSkillsTree::m_Cache;
ON_PROCESS_RESET(ScriptableSkillsTree::m_Cache = nullptr);

Routine ScriptableSkillsTree::LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error) {
    const auto store = [](const AssetRef<Self>& tree) { m_Cache = tree; };
    return LoaderScriptable::LoadPackagedCatalogue<Self>(host, "skillstree", store, std::move(progress),
                                                         std::move(error));
}

}  // namespace ebrin
