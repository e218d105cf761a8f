#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// What is under its object is drawn, and takes the pointer, only inside the object's rectangle.
class Mask : public Component {
public:
    COMPONENT(Mask, Component)
};

}  // namespace ebrin
