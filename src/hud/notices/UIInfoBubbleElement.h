/*
 * Declares the element that UIInfoBubble copies for each notice, with its icons, texts and two
 * backgrounds.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/records/Notices.h"

namespace ebrin {

class CanvasGroup;
class Sprite;
class Text;

class UIInfoBubbleElement : public Component {
public:
    COMPONENT(UIInfoBubbleElement, Component, m_CanvasGroup, m_IconQuestCompleted, m_IconQuestAccept, m_IconChestEvent,
              m_IconGuild, m_IconAchievement, m_BackgroundDefault, m_BackgroundEvent, m_Title, m_Text)

    /// A type that it does not know has no icon.
    void SetContent(eInfoBubbleType type, const std::string& title, const std::string& description);

    // Public because UIInfoBubble's fade routine lowers its alpha from outside; one group lets the
    // bubble fade as a whole.
    Ref<CanvasGroup> m_CanvasGroup;

private:
    Ref<SceneObject> m_IconQuestCompleted, m_IconQuestAccept, m_IconChestEvent, m_IconGuild, m_IconAchievement;
    AssetRef<Sprite> m_BackgroundDefault, m_BackgroundEvent;
    Ref<Text> m_Title, m_Text;
};

}  // namespace ebrin
