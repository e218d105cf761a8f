#pragma once

#include <cstdint>
#include <string>

#include "dataaccess/sql/Value.h"

namespace ebrin::sql {

enum class Type : std::uint8_t { Integer, Real, Decimal, Text, Blob, DateTime };

struct Parameter {
    /// As the statement spells it, with or without the "@", in any case.
    std::string m_Name;
    /// Tells a string that is text from one that is raw bytes or an exact number. Other values are sent as what they
    /// are.
    Type m_Type = Type::Text;
    /// The declared length. The driver never cuts a value to it: the column refuses what is too long.
    std::int32_t m_Size = 0;
    Value m_Value;
};

}  // namespace ebrin::sql
