#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/layout/Measures.h"

namespace ebrin {

class SceneObject;
class UiRect;

/// Lays out one hierarchy of rectangles: for each axis, demands go up from the leaves and room comes down from the
/// top. It visits only what is shown and allocates nothing once warm, so it simply runs in every frame: there are no
/// change flags to forget. The one costly step, breaking text into lines, is remembered by each text.
class LayoutPass {
public:
    /// For the whole hierarchy that `wanted` is in. It and its ancestors take part even if they are switched off.
    static void Run(UiRect& wanted);

private:
    explicit LayoutPass(const SceneObject& wanted) : m_Wanted(wanted) {}

    static UiRect& TopOf(UiRect& rect);
    void Gather(UiRect& rect);
    void Measure(UiRect& rect, Axis axis);
    static Demand ContentDemand(UiRect& rect, Axis axis);
    void Arrange(UiRect& rect, Axis axis);

    const SceneObject& m_Wanted;
    std::vector<Ref<UiRect>> m_Resized;
};

}  // namespace ebrin
