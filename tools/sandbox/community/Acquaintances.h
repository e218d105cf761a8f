#pragma once

#include <span>
#include <string_view>

#include "foundation/records/Social.h"

namespace ebrin::sandbox {

/// The characters who can be befriended or recruited. All but the companion exist only as names.
std::span<const FriendStruct> Acquaintances();
/// Null for any other name.
const FriendStruct* AcquaintanceNamed(std::string_view name);

inline constexpr const char* kNobodyOfThatName = "Nobody has that name. Try Mirelle, Borin, Tamsin, Sszara or Renn.";

}  // namespace ebrin::sandbox
