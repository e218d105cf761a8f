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

    /// The last asset of the bundle is the one that counts. The templates are read when the list is first asked for.
    static Routine LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error);

    /// Null until it is loaded.
    static const Templates* GetScriptableSummonList();
};

}  // namespace ebrin
