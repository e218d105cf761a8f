#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace ebrin {

/// A button of the help browser that opens a category: an entry of the list, or the back arrow.
class UIFaqCategory : public Component {
public:
    COMPONENT(UIFaqCategory, Component)
    HANDLERS(UpdateCarbonerPopup)

    void UpdateCarbonerPopup();

    std::int32_t m_CategoryId = 0;
};

/// An entry of the help browser's list that opens an article.
class UIFaqArticle : public Component {
public:
    COMPONENT(UIFaqArticle, Component)
    HANDLERS(UpdateCarbonerPopup)

    void UpdateCarbonerPopup();

    std::int32_t m_ArticleId = 0;
};

}  // namespace ebrin
