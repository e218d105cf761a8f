#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace ebrin {

/// The name of the scene or the template at a path: its last part without the extension.
std::string_view SceneNameOf(std::string_view path);

/// A set of objects that is loaded and unloaded as one.
class Scene {
public:
    /// `holder` has the top-level objects as its children; none gives an empty scene.
    explicit Scene(std::string path, std::unique_ptr<SceneObject> holder = {});

    const std::string& Path() const { return m_Path; }
    std::string_view Name() const { return SceneNameOf(m_Path); }

    /// The unseen parent of the top-level objects.
    SceneObject& Holder() const { return *m_Holder; }

private:
    friend class SceneDirector;

    void Open() { m_Holder->EnterWorld(); }
    void Close();

    std::string m_Path;
    std::unique_ptr<SceneObject> m_Holder;
};

}  // namespace ebrin
