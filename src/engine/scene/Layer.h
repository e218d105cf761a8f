#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace ebrin {

/// One of up to 32 named groups of objects, by which cameras and physics queries choose. "Default" unless set.
class Layer {
public:
    Layer() = default;

    /// A name is given its place the first time it is used.
    static Layer Named(std::string_view name);

    std::string_view Name() const;
    int Index() const { return m_Index; }

    bool operator==(const Layer&) const = default;

private:
    std::uint8_t m_Index = 0;
};

/// A set of layers. In a scene: names between commas, "*" for all, and "-Name" to take one out again.
struct LayerMask {
    std::uint32_t m_Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(Layer layer) const { return (m_Bits >> layer.Index() & 1) != 0; }
    LayerMask With(Layer layer) const { return {m_Bits | 1u << layer.Index()}; }
    LayerMask Without(Layer layer) const { return {m_Bits & ~(1u << layer.Index())}; }

    bool operator==(const LayerMask&) const = default;
};

}  // namespace ebrin
