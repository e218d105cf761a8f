#pragma once

// What a drag asks of the components above the slot where it began.

namespace ebrin {

class Image;

/// The view of a slot. It shows on the ghost what is being dragged, and readies the places where that can go.
class IDraggedView {
public:
    virtual void OnDragged(Image& ghost) = 0;

protected:
    ~IDraggedView() = default;
};

/// Lends the item bar to the menu while an item is dragged there.
class IItemBarOpener {
public:
    /// Whether its window is showing as a tab of the full-screen menu, which covers the play screen's own bar.
    virtual bool IsInFullMenu() const = 0;
    virtual void OpenForDrag() = 0;
    virtual void CloseAfterDrag() = 0;

protected:
    ~IItemBarOpener() = default;
};

}  // namespace ebrin
