#pragma once

namespace ebrin {

/// What the tutorials tell the windows below them.
struct TutorialFlags {
    bool m_TouchInProgress = false;
    bool m_DesktopInProgress = false;
    /// Dragging from the bag may open the item bar although the touch tutorial runs.
    bool m_ItemBarEnable = false;
    /// Hovering over an item shows its details.
    bool m_ShowItemDetails = true;

    static TutorialFlags m_Current;
};

}  // namespace ebrin
