/*
 * Fills a Link from scene text or by a search, finding the component class by the name that the
 * compiler writes into a function signature, so that the class need not be complete.
 */
#include "engine/scene/Link.h"

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/scene/format/BindContext.h"
#include "engine/scene/format/DataNode.h"

namespace ebrin::detail {
namespace {

/// Of "... [with T = ebrin::UIChat]".
std::string_view ClassNameIn(std::string_view signature) {
    signature = signature.substr(0, signature.rfind(']'));
    // Cuts after the last colon or space, so "ebrin::UIChat" and a plain "UIChat" both give
    // "UIChat".
    return signature.substr(signature.find_last_of(": ") + 1);
}

}  // namespace

void BindLink(AnyRef& link, const char* signature, const DataNode& node, BindContext& context) {
    link = node.m_Text.empty() ? nullptr : &context.ResolveComponent(node.m_Text, ClassNameIn(signature));
}

void FindLink(AnyRef& link, const char* signature) {
    link = {};
    const ComponentType* type = ComponentType::Find(ClassNameIn(signature));
    // A class that is not registered leaves the link empty.
    if (!type) return;
    for (const Ref<Component>& component : World::Current().Instances(*type)) {
        // The test of the link keeps the first match while the loop runs on.
        if (!link && component && component->Object().IsActiveInHierarchy()) link = component;
    }
}

}  // namespace ebrin::detail
