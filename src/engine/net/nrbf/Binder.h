#pragma once

#include <unordered_map>

#include "engine/net/nrbf/Type.h"

namespace ebrin::nrbf {

/// The classes that a stream may name, whatever library it puts them in.
class Binder {
public:
    /// Accepts a type and every type that it is made of.
    void Accept(const Type& type);

    /// Null for a class that is not accepted.
    const Type* BindToType(std::string_view typeName) const;

private:
    std::unordered_map<std::string_view, const Type*> m_Classes;
    bool m_AcceptsIntPair = false;
};

}  // namespace ebrin::nrbf
