#pragma once

#include "engine/scene/Component.h"
#include "foundation/records/Notices.h"

namespace ebrin {

class UIInfoBubbleElement;

/// A stack of short notices, each of which fades in its own time.
class UIInfoBubble : public Component {
public:
    COMPONENT(UIInfoBubble, Component, m_Content, m_Prefab, m_FadeBegin, m_FadeTimer, m_FadeTickTimer)

    void AddInfoBubble(eInfoBubbleType type, const std::string& title, const std::string& text);

    void OnCreate() override;

private:
    Routine FadeOut(Ref<UIInfoBubbleElement> bubble);

    Ref<SceneObject> m_Content;
    Ref<UIInfoBubbleElement> m_Prefab;
    float m_FadeBegin = 4;
    float m_FadeTimer = 1;
    float m_FadeTickTimer = 0.1f;
};

}  // namespace ebrin
