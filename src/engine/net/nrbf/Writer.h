#pragma once

#include "engine/core/Bytes.h"
#include "engine/net/nrbf/Type.h"

namespace ebrin::nrbf {

/// One stream whose root is `object`, a class or an array. Our own classes are said to come from `library`.
/// Records and ids are in the order that a standard serializer gives them, but nothing is shared and no nulls are run
/// together.
Bytes Write(const Type& type, const void* object, std::string_view library);

}  // namespace ebrin::nrbf
