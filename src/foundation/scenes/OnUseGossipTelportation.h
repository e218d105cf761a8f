#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Marks an object whose dialogue teleports the player. Only a server acts on it.
class OnUseGossipTelportation : public Component {
public:
    COMPONENT(OnUseGossipTelportation, Component)
};

}  // namespace ebrin
