/*
 * Keeps the table of component types by name, and answers for a single type what it derives from
 * and which handlers it has.
 */
#include "engine/scene/ComponentType.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace ebrin {
namespace {

std::unordered_map<std::string_view, const ComponentType*>& ComponentTypes() {
    // Built on first use, so that types can register during static initialisation in any order.
    static std::unordered_map<std::string_view, const ComponentType*> types;
    return types;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = ComponentTypes().find(name);
    return found == ComponentTypes().end() ? nullptr : found->second;
}

void ComponentType::Register(const ComponentType& type) {
    // The first type under a name stays. The table holds only a view and a pointer, so both must
    // outlive it.
    ComponentTypes().emplace(type.m_Name, &type);
}

bool ComponentType::IsA(const ComponentType& other) const {
    return this == &other || (m_Base && m_Base->IsA(other));
}

const Handler* ComponentType::FindHandler(std::string_view name) const {
    // The class's own handlers are listed first, so they win over inherited ones of the same name.
    const auto found = std::ranges::find(m_Handlers, name, &Handler::m_Name);
    return found == m_Handlers.end() ? nullptr : &*found;
}

void ComponentType::CallHooks(Component& target, std::string_view prefix, const std::any& argument) const {
    for (const Handler& handler : m_Handlers) {
        if (handler.m_Name.starts_with(prefix)) handler.m_Call(target, argument);
    }
}

}  // namespace ebrin
