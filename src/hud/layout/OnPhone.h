#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/layout/Measures.h"

namespace ebrin {

/// What is different about its object on a phone: `<OnPhone anchor="bottom-right" offset="-24 24"/>`.
class OnPhone : public Component {
public:
    COMPONENT(OnPhone, Component, m_Anchor, m_Offset, m_Size, m_Scale, m_Active)

    void OnCreate() override;

    /// True where it or an object above it is shown only on other platforms: the platform running has no such thing.
    static bool LeavesOut(const SceneObject& object);

private:
    std::optional<Anchor> m_Anchor;
    std::optional<Vec2> m_Offset;
    std::optional<Vec2> m_Size;
    std::optional<float> m_Scale;
    /// Given, the object is shown only on a phone (true) or only elsewhere (false).
    std::optional<bool> m_Active;
};

}  // namespace ebrin
