#pragma once

#include "engine/scene/Component.h"
#include "foundation/records/Notices.h"

namespace ebrin {

class Image;

/// The button of a chat filter, with its mark for unread lines.
class UIChatButtonFilter : public Component {
public:
    COMPONENT(UIChatButtonFilter, Component, m_ChatFilter, m_Icon, m_NotificationLabel)

    void ActivateNotificationLabel() { m_NotificationLabel->SetActive(true); }
    void DesactivateNotificationLabel() { m_NotificationLabel->SetActive(false); }

    eChatFilters m_ChatFilter = eChatFilters::General;
    Ref<Image> m_Icon;
    Ref<SceneObject> m_NotificationLabel;
};

}  // namespace ebrin
