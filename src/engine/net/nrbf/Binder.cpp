#include "engine/net/nrbf/Binder.h"

namespace ebrin::nrbf {

void Binder::Accept(const Type& type) {
    if (&type == &IntPairType()) {
        m_AcceptsIntPair = true;
    } else if (type.m_Kind == Type::Kind::Array) {
        Accept(*type.m_Element);
    } else if (type.m_Kind == Type::Kind::Class && m_Classes.emplace(type.m_Name, &type).second) {
        for (const Member& member : type.m_Members) Accept(*member.m_Type);
    }
}

const Type* Binder::BindToType(std::string_view typeName) const {
    if (m_AcceptsIntPair && IsIntPairName(typeName)) return &IntPairType();
    const auto found = m_Classes.find(typeName);
    return found == m_Classes.end() ? nullptr : found->second;
}

}  // namespace ebrin::nrbf
