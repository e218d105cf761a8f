#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

struct Rect;

/// The banner that names a window. Announcements that lie at the top of the screen keep clear of it.
class UIWindowTitle : public Component {
public:
    COMPONENT(UIWindowTitle, Component)

    /// It is shown and reaches into that part of the screen.
    bool LiesUnder(const Rect& area);
};

}  // namespace ebrin
