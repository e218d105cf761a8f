#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "foundation/content/CatalogueLoader.h"

namespace ebrin {

class SceneObject;

/// The templates that a map server may spawn.
class ScriptableSummonList : public Asset {
public:
    using Templates = std::vector<OptionalRef<SceneObject>>;

    Templates m_GameObjects;
    FIELDS(ScriptableSummonList, m_GameObjects)

    /// The last asset of the bundle is the one that counts.
    static Routine LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error);

    /// Null until it is loaded.
    static const Templates* GetScriptableSummonList() { return m_GameObjectCache.get(); }

    static std::shared_ptr<const Templates> m_GameObjectCache;
};

}  // namespace ebrin
