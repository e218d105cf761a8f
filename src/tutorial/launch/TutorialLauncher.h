#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace ebrin {

/// Starts the tutorial of the layout in use when the server asks, and passes the server's resumes on to the one that
/// runs. It stays active while the tutorials' own objects sleep.
class TutorialLauncher : public Component {
public:
    COMPONENT(TutorialLauncher, Component)

    void Launch();
    /// 0 resumes at step 21, 1 at step 34; anything else is ignored.
    void Resume(std::int32_t step);

    void OnCreate() override;
};

}  // namespace ebrin
