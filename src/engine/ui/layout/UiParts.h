#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ebrin {

class Canvas;
class CanvasGroup;
class Component;
class Graphic;
class LayoutGroup;
class Mask;
class SceneObject;
class Selectable;

/// The toolkit's components on one object, enabled or not, found once rather than in every frame.
struct UiParts {
    Canvas* m_Canvas = nullptr;
    CanvasGroup* m_CanvasGroup = nullptr;
    Graphic* m_Graphic = nullptr;
    LayoutGroup* m_LayoutGroup = nullptr;
    Mask* m_Mask = nullptr;
    Selectable* m_Selectable = nullptr;
    std::vector<Component*> m_PointerHandlers;

    /// Looks again if the object's components have changed.
    void Refresh(const SceneObject& object);

    std::size_t m_ComponentCount = 0;
    std::uint32_t m_NewestComponent = 0;
};

/// Null unless the part is there and switched on.
template <class Part>
Part* IfEnabled(Part* part) {
    return part && part->IsEnabled() ? part : nullptr;
}

}  // namespace ebrin
