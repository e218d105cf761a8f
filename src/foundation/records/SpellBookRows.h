#pragma once

#include <cstdint>
#include <map>

#include "foundation/records/Combat.h"

namespace ebrin::Utils {

/// The row of the spell book that shows each speciality.
inline const std::map<eSpecType, std::uint8_t> m_SpecTypeToUILineNumber{
    {eSpecType::Sword, 0}, {eSpecType::Tank, 1}, {eSpecType::Orb, 2}, {eSpecType::Heal, 3}, {eSpecType::Bow, 4}};

}  // namespace ebrin::Utils
