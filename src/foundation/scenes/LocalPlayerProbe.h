#pragma once

#include <memory>

namespace ebrin {

class SceneObject;

/// What zone streaming and the loading screen need to know of the local player, whose class they cannot see.
class LocalPlayerProbe {
public:
    virtual ~LocalPlayerProbe() = default;

    virtual bool Exists() const = 0;

    /// Whether the nearest entity at or above that object is the local player.
    virtual bool Owns(const SceneObject& object) const = 0;

    /// The application sets it. While there is none, there is no local player.
    static std::unique_ptr<LocalPlayerProbe> m_Current;
};

}  // namespace ebrin
