/*
 * Passes a pressed help entry's id to the UIFaq window above it, content first and display second;
 * an article is displayed only if SetArticleContent returns true.
 */
#include "tutorial/help/FaqEntries.h"

#include "engine/scene/Register.h"
#include "tutorial/help/UIFaq.h"

namespace ebrin {

REGISTER_COMPONENT(UIFaqCategory);
REGISTER_COMPONENT(UIFaqArticle);

void UIFaqCategory::UpdateCarbonerPopup() {
    const auto window = Object().GetComponentInParents<UIFaq>();
    window->SetCategoryContent(m_CategoryId);
    window->DisplayCategory();
}

void UIFaqArticle::UpdateCarbonerPopup() {
    const auto window = Object().GetComponentInParents<UIFaq>();
    if (window->SetArticleContent(m_ArticleId)) window->DisplayArticle();
}

}  // namespace ebrin
