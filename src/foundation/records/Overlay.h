#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "engine/scene/format/DataNode.h"

namespace ebrin {

/// One storage of 32-bit words, read through several records that each start at its first word.
///
///     item.m_Datas.As<ItemEquipmentData>().m_Tier
///     item.m_Datas.Set(ConsumableData{.m_TriggerSpellID = 12});
template <class... Views>
struct Overlay {
    template <class View>
    static constexpr bool kHasView = (std::same_as<View, Views> || ...);

    template <class View>
    using WordsOf = std::array<std::int32_t, sizeof(View) / sizeof(std::int32_t)>;

    std::array<std::int32_t, std::max({sizeof(Views)...}) / sizeof(std::int32_t)> m_Words{};

    constexpr Overlay() = default;

    template <class View>
    requires kHasView<View>
    constexpr Overlay(const View& view) { Set(view); }

    template <class View>
    requires kHasView<View>
    constexpr View As() const {
        WordsOf<View> words{};
        std::copy_n(m_Words.begin(), words.size(), words.begin());
        return std::bit_cast<View>(words);
    }

    /// The words beyond a short view stay as they are.
    template <class View>
    requires kHasView<View>
    constexpr void Set(const View& view) {
        const auto words = std::bit_cast<WordsOf<View>>(view);
        std::copy(words.begin(), words.end(), m_Words.begin());
    }

    /// Calls `visit(std::type_identity<View>())` for each view, in wire order.
    template <class Visitor>
    static constexpr void ForEachView(Visitor&& visit) {
        (visit(std::type_identity<Views>()), ...);
    }

    /// Content writes it as a view, by the name of its type: `{"AuraOverTime": {"m_TickInterval": 500}}`.
    template <class Context>
    void Bind(const DataNode& node, Context& context) {
        for (const DataNode& child : node.m_Children) {
            if (!(BindIfNamed<Views>(child, context) || ...)) throw ContentError("there is no view " + child.m_Name);
        }
    }

    bool operator==(const Overlay&) const = default;

private:
    template <class View, class Context>
    bool BindIfNamed(const DataNode& node, Context& context) {
        if (node.m_Name != View::kTypeName) return false;
        View view = As<View>();
        BindFields(view, node, context);
        Set(view);
        return true;
    }
};

template <class T>
concept OverlayRecord = requires(const T& value) {
    []<class... Views>(const Overlay<Views...>&) {}(value);
};

}  // namespace ebrin
