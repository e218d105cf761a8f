#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/RunningList.h"

namespace ebrin {

class DrawList;
class SortingGroup;

/// From back to front. Characters and the decor that they walk around share Default.
enum class SortingLayer { Ground, Decals, Default, Effects, Bars, Labels, Popups };

/// Something that cameras see. What is drawn over what is decided by the sorting layer, then the sorting order, then
/// the object's y (lower is in front), then its z (smaller is in front), then age.
class Renderer : public Component {
public:
    COMPONENT(Renderer, Component, m_SortingLayer, m_SortingOrder)

    SortingLayer GetSortingLayer() const { return m_SortingLayer; }
    void SetSortingLayer(SortingLayer layer) { m_SortingLayer = layer; }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// In the world.
    Rect Bounds() const { return Object().LocalToWorld().Bounds(LocalBounds()); }
    virtual Rect LocalBounds() const = 0;

    /// `placement` leads from the object's own space to screen pixels.
    virtual void Draw(DrawList& list, const Affine& placement) = 0;

    /// True when some camera starts to see it; false when none does any more, or it is disabled or destroyed.
    Signal<bool>& VisibilityChanged();

    ~Renderer() override;

    void OnEnable() final;
    void OnDisable() final;

protected:
    explicit Renderer(SortingLayer layer = SortingLayer::Default) : m_SortingLayer(layer) {}

private:
    friend class RenderSystem;

    void SetVisible(bool visible);

    SortingLayer m_SortingLayer;
    int m_SortingOrder = 0;
    /// In the render system's list of those running.
    std::size_t m_RunningAt = kNotRunning;
    /// The nearest running sorting group above it, and whether there are more, as the render system's grouping of
    /// that number found them.
    const SortingGroup* m_NearestGroup = nullptr;
    bool m_HasFartherGroups = false;
    std::uint64_t m_GroupedIn = 0;
    bool m_IsWatched = false;
    bool m_IsVisible = false;
    Signal<bool> m_VisibilityChanged;
};

}  // namespace ebrin
