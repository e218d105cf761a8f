#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Fades out the world text beside it.
class TextMeshFadeAlpha : public Component {
public:
    COMPONENT(TextMeshFadeAlpha, Component, delay, duration)

    float delay = 0;
    float duration = 1;

    void OnStart() override;
    void OnUpdate() override;

private:
    float perSecond = 0;
    double startTime = 0;
};

}  // namespace ebrin
