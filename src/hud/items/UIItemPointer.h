#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace ebrin {

class UIBagSlot;

/// What a mouse adds to an item's view: a tooltip on hovering, and in the bag the action popup on a right click.
class UIItemPointer : public Component, public HoverHandler {
public:
    COMPONENT(UIItemPointer, Component, m_Slot)

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { EndHover(); }
    void OnUpdate() override;
    void OnDisable() override { EndHover(); }

private:
    bool HoldsBagItem() const;
    int InventoryIndex() const;
    void EndHover();

    Ref<UIBagSlot> m_Slot;
    bool m_IsHovered = false;
};

}  // namespace ebrin
