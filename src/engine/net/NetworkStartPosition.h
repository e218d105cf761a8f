#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Marks a place where a server may put a new player.
class NetworkStartPosition : public Component {
public:
    COMPONENT(NetworkStartPosition, Component)
};

}  // namespace ebrin
