#pragma once

#include <cstdint>

namespace ebrin {

/// A component by which its template gets its asset id. Of several on one object, the kind listed last decides.
class Spawnable {
public:
    enum class Kind { Player, Mount, AreaTrigger, Monster, InteractableObject, Projectile };

    struct Key {
        Kind m_Kind;
        /// The template's number within its kind. A player has none.
        std::int64_t m_Id = 0;

        std::uint16_t AssetId() const;
    };

    virtual Key SpawnKey() const = 0;

protected:
    ~Spawnable() = default;
};

class SceneObject;

/// 0 for a template without such a component.
std::uint16_t AssetIdOf(const SceneObject& object);

}  // namespace ebrin
