/*
 * Turns the text of a scene's event field into a list of calls, and runs that list when the event
 * fires. Bind splits the text, ReadCall resolves each piece to a target, a handler and perhaps a
 * constant, and Run walks the result. Argument types are settled while binding, so Run can hand
 * over a std::any without checking it.
 */
#include "engine/scene/Event.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/scene/Register.h"

namespace ebrin {
namespace {

constexpr std::string_view kObjectClass = "SceneObject";

// Static, because a Call keeps the address of its handler long after this returns.
const Handler* FindObjectHandler(std::string_view name) {
    static const Handler setActive = detail::MakeHandler<SceneObject, &SceneObject::SetActive>("SetActive");
    return name == setActive.m_Name ? &setActive : nullptr;
}

}  // namespace

void BoundCalls::Bind(const DataNode& node, BindContext& context, const std::type_info& eventArgument) {
    m_Calls.clear();
    for (const std::string_view text : Split(node.m_Text, ';')) {
        // Blank pieces are skipped, so "A.B; ;C.D;" gives two calls.
        if (!Trim(text).empty()) m_Calls.push_back(ReadCall(Trim(text), context, eventArgument));
    }
}

void BoundCalls::Run(const std::any& eventArgument) const {
    for (const Call& call : m_Calls) {
        Referent* const target = call.m_Target.Target();
        // A constant from the scene wins over what the event gives. A handler without a parameter
        // ignores both.
        const std::any& argument = call.m_Constant.has_value() ? call.m_Constant : eventArgument;
        if (target) Guarded(target, [&] { call.m_Handler->m_Call(*target, argument); });
    }
}

BoundCalls::Call BoundCalls::ReadCall(std::string_view text, BindContext& context,
                                      const std::type_info& eventArgument) {
    const std::size_t parenthesis = text.find('(');
    const std::string_view callee = text.substr(0, parenthesis);
    // Sought only before the parenthesis, so that the dot of a constant such as 0.5 does not
    // count. "#shop:UIShop.ShowPage(2)" splits into object "#shop", class "UIShop" and handler
    // "ShowPage".
    const std::size_t dot = callee.rfind('.');
    if (dot == std::string_view::npos) throw ContentError(fmt::format("\"{}\" is not Class.Handler", text));
    const std::string_view receiver = callee.substr(0, dot);
    const std::string_view name = callee.substr(dot + 1);
    const std::size_t colon = receiver.find(':');
    const std::string_view object = colon == std::string_view::npos ? "" : receiver.substr(0, colon);
    // Without a colon this is npos + 1, which wraps to 0 and takes the whole receiver.
    const std::string_view className = receiver.substr(colon + 1);

    Call call;
    if (className == kObjectClass) {
        call = {&context.ResolveObject(object.empty() ? "." : object), FindObjectHandler(name)};
    } else {
        Component& component = context.ResolveComponent(object, className);
        call = {&component, component.Type().FindHandler(name)};
    }
    if (!call.m_Handler) throw ContentError(fmt::format("{} has no handler {}", className, name));

    if (parenthesis != std::string_view::npos) {
        if (!text.ends_with(')') || !call.m_Handler->m_ReadArgument) {
            throw ContentError(fmt::format("{} cannot take the argument in \"{}\"", name, text));
        }
        // The 2 stands for both parentheses: "A.B(17)" has size 7 and its parenthesis at 3, which
        // leaves 2 characters.
        const std::string constant(text.substr(parenthesis + 1, text.size() - parenthesis - 2));
        call.m_Constant = call.m_Handler->m_ReadArgument({.m_Text = constant}, context);
    } else if (call.m_Handler->m_Parameter && *call.m_Handler->m_Parameter != eventArgument) {
        throw ContentError(fmt::format("{} needs an argument that this event does not give", name));
    }
    return call;
}

}  // namespace ebrin
