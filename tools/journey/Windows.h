#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/Image.h"

/// The interface's windows: the objects that hold the theme's window frame as their "backdrop" image.
namespace ebrin::journey::Windows {

struct Window {
    /// The path of the frame's object, which names the window: a part without a name of its own, or with that of a
    /// sibling, is followed by its place among its siblings.
    std::string m_Name;
    Ref<Image> m_Backdrop;

    bool IsShown() const;
    /// In pixels, within the screen.
    Rect OnScreen() const;
};

/// Those of the scenes open now, shown or not, in the order that they were built; none that the platform running
/// has not.
std::vector<Window> All();

}  // namespace ebrin::journey::Windows
