#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/scene/SceneObject.h"

namespace ebrin {

/// An object that is in no scene and gets no calls: it is there to be read and to be given to Instantiate.
/// A Ref field that a scene sets to a template's path leads into it, for as long as its source keeps it.
class Template : public Asset {
public:
    /// Reads expanded XML; throws ContentError. Root() holds before any asset is asked for, so a source that has
    /// already noted this template survives assets that lead back to it.
    void Load(std::string_view xml, AssetSource& assets);

    Ref<SceneObject> Root() const { return m_Holder ? m_Holder->Child(0) : nullptr; }

private:
    std::unique_ptr<SceneObject> m_Holder;
};

}  // namespace ebrin
