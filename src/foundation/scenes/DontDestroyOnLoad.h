#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

/// Keeps the first object of a name across scene loads, and destroys every later one.
class DontDestroyOnLoad : public Component {
public:
    COMPONENT(DontDestroyOnLoad, Component)

    void OnCreate() override;

    /// A name stays taken after its object is gone.
    static std::map<std::string, Ref<DontDestroyOnLoad>> singletons;
};

}  // namespace ebrin
