/*
 * Dresses a single bubble for its notice: the type picks the icon and the background, and the two
 * strings fill the texts. A type without an icon still gets its texts, on the default background.
 */
#include "hud/notices/UIInfoBubbleElement.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace ebrin {

REGISTER_COMPONENT(UIInfoBubbleElement);

void UIInfoBubbleElement::SetContent(eInfoBubbleType type, const std::string& title, const std::string& description) {
    const bool isEvent = type == eInfoBubbleType::ChestEvent;
    m_IconQuestCompleted->SetActive(type == eInfoBubbleType::QuestComplete);
    m_IconQuestAccept->SetActive(type == eInfoBubbleType::QuestAccept);
    m_IconChestEvent->SetActive(isEvent);
    m_IconGuild->SetActive(type == eInfoBubbleType::Guild);
    m_IconAchievement->SetActive(type == eInfoBubbleType::Achievement);

    m_Title->SetText(title);
    m_Text->SetText(description);
    // Other types leave the colours as the prefab has them. There is no way back from black here,
    // which works because UIInfoBubble makes a new element for each notice; an element that is
    // reused would have to set both cases.
    if (isEvent) {
        m_Title->SetColor(Color::Black());
        m_Text->SetColor(Color::Black());
    }
    Object().GetComponent<Image>()->SetSprite(isEvent ? m_BackgroundEvent : m_BackgroundDefault);
}

}  // namespace ebrin
