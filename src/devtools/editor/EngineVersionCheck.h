#pragma once

#include <string>

#include "engine/platform/Device.h"
#include "engine/scene/Component.h"

namespace ebrin {

/// Warns when its scene was made for another version of the engine layer.
class EngineVersionCheck : public Component {
public:
    COMPONENT(EngineVersionCheck, Component, recommended)

    void OnCreate() override;

private:
    std::string recommended{Device::EngineVersion()};
};

}  // namespace ebrin
