#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

class ScrollView;

/// The lines that the map server sends for developers. Those that come before a view has started are dropped.
class UIDebugLogs : public Component {
public:
    COMPONENT(UIDebugLogs, Component, m_TextPrefab, m_Content, m_ScrollRect)

    /// Goes to the view that started last.
    static void InsertLog(const std::string& text);

    void OnStart() override;

private:
    static inline Ref<UIDebugLogs> m_Current;

    Ref<SceneObject> m_TextPrefab;
    Ref<SceneObject> m_Content;
    Ref<ScrollView> m_ScrollRect;
};

}  // namespace ebrin
