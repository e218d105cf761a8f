#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Answers the server's calls that have no window of their own: its sounds, and the guest and limited mode panels.
class UIServerNotices : public Component {
public:
    COMPONENT(UIServerNotices, Component)

    void OnCreate() override;
};

}  // namespace ebrin
