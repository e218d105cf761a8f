/*
 * Gives each layer name a number in order of first use, from one table that the whole program
 * shares and that starts with "Default" at 0.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace ebrin {
namespace {

constexpr std::size_t kMaxLayers = 32;

std::deque<std::string>& LayerNames() {
    // A deque leaves its strings in place as it grows at the end, so the views that Name returns
    // stay valid.
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    std::deque<std::string>& names = LayerNames();
    const std::size_t index = std::ranges::find(names, name) - names.begin();
    // An unknown name gets the index names.size(), so the 33rd name arrives here as 32. Stopping
    // there keeps the shifts in LayerMask below 32.
    if (index == kMaxLayers) throw std::length_error("no room for the layer " + std::string(name));
    if (index == names.size()) names.emplace_back(name);

    Layer layer;
    layer.m_Index = static_cast<std::uint8_t>(index);
    return layer;
}

std::string_view Layer::Name() const {
    return LayerNames()[m_Index];
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask.With(Layer::Named(name));
    return mask;
}

}  // namespace ebrin
