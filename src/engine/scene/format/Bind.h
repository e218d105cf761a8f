#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Nullable.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Link.h"
#include "engine/scene/format/BindContext.h"
#include "engine/scene/format/DataNode.h"

// How content writes each kind of field:
//
//   numbers, "true" and "false", texts     as they are
//   enumerations                           a name, a number, or names between '|'
//   Vec2, Vec3, Rect                       "x y", "x y z" (z may be left out), "left bottom right top"
//   Color                                  "#rrggbb", "#rrggbbaa", "#rrggbb/alpha" or "r g b a"
//   AssetRef<T>, Ref<T>                    see BindContext; "" for none
//   records                                their fields by name; `m_FontSize` may be written `fontSize`
//   vectors and arrays                     one child for each element, or the elements between blanks
//
// Any other type takes part by having `void Bind(const DataNode&, BindContext&)` and, if it holds handles,
// `ForEachReference(visit)`. A field that content leaves out keeps the value that its class gives it.

namespace ebrin {

template <class T>
void Bind(T& value, const DataNode& node, BindContext& context);

namespace detail {

template <class T>
concept BindsItself = requires(T& value, const DataNode& node, BindContext& context) {
    value.Bind(node, context);
};

template <class T, template <class...> class Family>
constexpr bool kIsInstance = false;
template <template <class...> class Family, class... Arguments>
constexpr bool kIsInstance<Family<Arguments...>, Family> = true;

template <class T>
concept Handle = std::derived_from<T, AnyRef>;
template <class T>
concept GrowingList = kIsInstance<T, std::vector> || kIsInstance<T, NullableArray>;
template <class T>
concept FixedList = std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;

/// What a scene can give to a handler as a constant argument.
template <class T>
concept Constant = std::is_arithmetic_v<T> || Enum<T> || std::same_as<T, std::string> || FloatVector<T> ||
    kIsInstance<T, std::shared_ptr>;

[[noreturn]] void RefuseValue(const DataNode& node, std::string_view expected);
std::int64_t ReadEnum(const DataNode& node, const std::vector<Enumerator>& enumerators);

/// A list's elements are its children and then the words of its text.
std::size_t CountElements(const DataNode& node);
std::vector<DataNode> ElementsOf(const DataNode& node);

/// Visits them without copying the children.
template <class Visit>
void ForEachElement(const DataNode& node, Visit&& visit) {
    for (const DataNode& child : node.m_Children) visit(child);
    std::string_view text = node.m_Text;
    for (std::string_view word; !(word = NextWord(text)).empty();) visit(DataNode{.m_Text = std::string(word)});
}

void ReadValue(bool& value, const DataNode& node);
void ReadValue(std::string& value, const DataNode& node);
void ReadValue(NullableString& value, const DataNode& node);
void ReadValue(Vec2& value, const DataNode& node);
void ReadValue(Vec2i& value, const DataNode& node);
void ReadValue(Vec3& value, const DataNode& node);
void ReadValue(Rect& value, const DataNode& node);
void ReadValue(Color& value, const DataNode& node);
void ReadValue(Layer& value, const DataNode& node);
void ReadValue(LayerMask& value, const DataNode& node);

/// A field of one record, with its type forgotten.
struct FieldSlot {
    std::string_view m_Name;
    void* m_Value;
    void (*m_Bind)(void* value, const DataNode&, BindContext&);
};

void BindSlots(std::string_view typeName, std::span<const FieldSlot> slots, const DataNode& node, BindContext& context);

template <Record T>
constexpr std::size_t FieldCount() {
    std::size_t count = 0;
    ForEachField<T>([&](std::string_view, auto) { ++count; });
    return count;
}

template <class T>
void BindErased(void* value, const DataNode& node, BindContext& context) {
    Bind(*static_cast<T*>(value), node, context);
}

template <class T>
T* ResolveHandle(std::string_view text, BindContext& context) {
    if (text.empty()) return nullptr;
    if constexpr (std::same_as<T, SceneObject>) {
        return &context.ResolveObject(text);
    } else {
        const auto fits = [](const Component& component) {
            const T* match = dynamic_cast<const T*>(&component);
            return match != nullptr;
        };
        return static_cast<T*>(&context.ResolveComponent(text, fits));
    }
}

struct FieldReferences {
    std::string_view m_Field;
    const ReferenceVisitor& m_Visit;

    void operator()(AnyRef& reference, bool required) const { m_Visit(m_Field, reference, required); }
};

template <class T>
void VisitReferences(T& value, const FieldReferences& visit) {
    if constexpr (Handle<T>) {
        visit(value, kIsInstance<T, Ref> || kIsInstance<T, Link>);
    } else if constexpr (requires { value.ForEachReference(visit); }) {
        value.ForEachReference(visit);
    } else if constexpr (Record<T>) {
        ForEachField<T>([&](std::string_view, auto member) { VisitReferences(value.*member, visit); });
    } else if constexpr (GrowingList<T> || FixedList<T>) {
        if constexpr (std::is_class_v<typename T::value_type>) {
            for (auto& element : value) VisitReferences(element, visit);
        }
    } else if constexpr (kIsInstance<T, std::optional>) {
        if (value) VisitReferences(*value, visit);
    }
}

}  // namespace detail

/// Sets the fields that `node` names. Throws ContentError for an unknown field or a value that does not fit.
template <Record T>
void BindFields(T& record, const DataNode& node, BindContext& context) {
    // Made for each record bound, so kept off the heap.
    std::array<detail::FieldSlot, detail::FieldCount<T>()> slots{};
    std::size_t next = 0;
    ForEachField<T>([&](std::string_view name, auto member) {
        slots[next++] = {name, &(record.*member), &detail::BindErased<std::remove_cvref_t<decltype(record.*member)>>};
    });
    detail::BindSlots(T::kTypeName, slots, node, context);
}

template <class T>
void Bind(T& value, const DataNode& node, BindContext& context) {
    using namespace detail;
    if constexpr (BindsItself<T>) {
        value.Bind(node, context);
    } else if constexpr (requires { ReadValue(value, node); }) {
        ReadValue(value, node);
    } else if constexpr (std::is_arithmetic_v<T>) {
        const std::optional<T> number = ParseNumber<T>(node.m_Text);
        if (!number || !std::isfinite(static_cast<double>(*number))) RefuseValue(node, "a number in range");
        value = *number;
    } else if constexpr (Enum<T>) {
        value = static_cast<T>(ReadEnum(node, Enumerators<T>()));
    } else if constexpr (Handle<T>) {
        value = T(ResolveHandle<typename T::Pointee>(node.m_Text, context));
    } else if constexpr (kIsInstance<T, std::shared_ptr>) {
        if (node.m_Text.empty()) return value.reset();
        value = std::dynamic_pointer_cast<typename T::element_type>(context.ResolveAsset(node.m_Text));
        if (!value) RefuseValue(node, "the right kind of asset");
    } else if constexpr (kIsInstance<T, std::optional>) {
        Bind(value.emplace(), node, context);
    } else if constexpr (GrowingList<T>) {
        value = std::vector<typename T::value_type>();
        value.reserve(CountElements(node));
        ForEachElement(node, [&](const DataNode& child) {
            typename T::value_type element{};
            Bind(element, child, context);
            value.push_back(std::move(element));
        });
    } else if constexpr (FixedList<T>) {
        if (CountElements(node) != value.size()) RefuseValue(node, "a list of the right length");
        std::size_t next = 0;
        ForEachElement(node, [&](const DataNode& child) { Bind(value[next++], child, context); });
    } else {
        static_assert(Record<T>, "content cannot write this type: give it FIELDS or a Bind function");
        BindFields(value, node, context);
    }
}

}  // namespace ebrin
