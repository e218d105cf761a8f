#pragma once

#include "world/creatures/Monster.h"

namespace ebrin {

/// A monster's name in the player's language where it has one, and else the object's.
inline std::string ShownName(const Entity& entity) {
    const auto* monster = dynamic_cast<const Monster*>(&entity);
    const std::string translated = monster ? monster->m_MonsterName.Localised() : "";
    return translated.empty() ? entity.Name() : translated;
}

}  // namespace ebrin
