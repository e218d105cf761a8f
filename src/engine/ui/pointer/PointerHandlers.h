#pragma once

#include "engine/ui/pointer/PointerEvent.h"

// A component takes part in pointer input by deriving from some of these. An event goes up from the object under the
// pointer to the first one that has an enabled handler for it, and is given to all such handlers there. The order is:
// down, potential drag, begin drag, drag, up, click, drop, end drag.

namespace ebrin {

enum class PointerAction { Press, Click, Hover, Drag, Drop, Scroll };

class PointerHandler {
public:
    /// False lets such events pass on upwards for now.
    virtual bool Wants(PointerAction) const { return true; }

protected:
    virtual ~PointerHandler() = default;
};

class PressHandler : public virtual PointerHandler {
public:
    static constexpr PointerAction kAction = PointerAction::Press;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then, or as soon as another object's drag takes the press over.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickHandler : public virtual PointerHandler {
public:
    static constexpr PointerAction kAction = PointerAction::Click;

    /// Any button went down and up over this object, and no other object's drag came between.
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// Told for the object and everything under it, whatever other handlers lie between.
class HoverHandler : public virtual PointerHandler {
public:
    static constexpr PointerAction kAction = PointerAction::Hover;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler : public virtual PointerHandler {
public:
    static constexpr PointerAction kAction = PointerAction::Drag;

    /// Whether the drag begins with the first movement, rather than after a few pixels.
    virtual bool DragsAtOnce() const { return false; }

    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

class DropHandler : public virtual PointerHandler {
public:
    static constexpr PointerAction kAction = PointerAction::Drop;

    virtual void OnDrop(const PointerEvent&) = 0;
};

class ScrollHandler : public virtual PointerHandler {
public:
    static constexpr PointerAction kAction = PointerAction::Scroll;

    virtual void OnScroll(const PointerEvent&) = 0;
};

}  // namespace ebrin
