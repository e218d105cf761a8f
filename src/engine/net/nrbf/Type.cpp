#include "engine/net/nrbf/Type.h"

#include <cstddef>

#include "engine/net/nrbf/TypeOf.h"

namespace ebrin::nrbf {

const Type& IntPairType() {
    static const Type type = [] {
        const std::string int32 =
            "[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";
        Type pair{Type::Kind::Class, sizeof(IntPair), "System.Tuple`2[" + int32 + "," + int32 + "]"};
        pair.m_IsSystem = true;
        // A standard serializer stores the last two names, and silently reads (0, 0) from a pair without them.
        const Type* item = &TypeOf<std::int32_t>();
        pair.m_Members = {{"Item1", item, offsetof(IntPair, first)},
                          {"Item2", item, offsetof(IntPair, second)},
                          {"m_Item1", item, offsetof(IntPair, first)},
                          {"m_Item2", item, offsetof(IntPair, second)}};
        return pair;
    }();
    return type;
}

bool IsIntPairName(std::string_view name) {
    const auto skip = [&name](std::string_view text) {
        if (!name.starts_with(text)) return false;
        name.remove_prefix(text.size());
        return true;
    };
    const auto skipInt32 = [&] {
        if (!skip("[System.Int32")) return false;
        if (skip(",")) name.remove_prefix(std::min(name.find(']'), name.size()));
        return skip("]");
    };
    return skip("System.Tuple`2[") && skipInt32() && skip(",") && skipInt32() && name == "]";
}

std::string detail::EnumNameIn(std::string_view signature) {
    signature = signature.substr(0, signature.rfind(']'));
    return std::string(signature.substr(signature.find_last_of(": ") + 1));
}

}  // namespace ebrin::nrbf
