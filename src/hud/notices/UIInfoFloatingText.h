#pragma once

#include "engine/core/WallClock.h"
#include "engine/scene/Component.h"
#include "foundation/records/Notices.h"

namespace ebrin {

class Text;

/// One line in front of every window. A message replaces the one before.
class UIInfoFloatingText : public Component {
public:
    COMPONENT(UIInfoFloatingText, Component, m_Text)

    void AddMessage(const MessageFloatingInfo& message, int seconds);

    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Text> m_Text;
    /// When the line is cleared.
    WallClock::TimePoint timer;
};

}  // namespace ebrin
