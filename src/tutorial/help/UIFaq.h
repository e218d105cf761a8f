#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/text/Language.h"

namespace ebrin {

class Animator;
class Text;
class UIFaqArticle;
class UIFaqCategory;
class UISideMenu;

/// The window in which the mascot speaks: a tutorial's messages, the help browser, and hints in a corner bubble.
class UIFaq : public Component {
public:
    COMPONENT(UIFaq, Component, m_AskingCorner, m_Popup, m_ArticleTitle, m_ArticleContent, m_AskingCornerContent,
              m_CategoryPanel, m_ArticlePanel, m_FAQContainer, m_CategoryFaqContent, m_CategoryItem, m_ArticleItem,
              m_BackArrow, m_LockingBackground, m_CarbonerAnimator, m_UISideMenu)
    HANDLERS(ShowCarbonerPopup, CloseCarboner, CloseHintCarboner)

    /// `onClose` may be empty. It stays stored after it has run.
    void ShowCarbonerPopupWithText(const std::string& title, const std::string& text, std::function<void()> onClose);
    /// The help browser: at the article that the last hint prepared, or else at its root.
    void ShowCarbonerPopup();
    void CloseCarboner();

    /// An article other than 0 is prepared for the next opening of the browser.
    void ShowHintCarboner(const std::string& text, std::int32_t articleId);
    void CloseHintCarboner() { m_AskingCorner->SetActive(false); }

    void UpdateLocal(std::uint8_t language) { m_PlayerLocal = static_cast<Local>(language); }

    /// A category that is not in the tree gives an empty list.
    void SetCategoryContent(std::int32_t categoryId);
    /// An unknown article is logged, and changes nothing.
    bool SetArticleContent(std::int32_t articleId);
    void DisplayCategory() { Display(*m_CategoryPanel, *m_ArticlePanel); }
    void DisplayArticle() { Display(*m_ArticlePanel, *m_CategoryPanel); }

    bool m_IsCategoryPanelDisplayed() const { return m_Popup->IsActive() && m_CategoryPanel->IsActive(); }
    bool m_IsArticlePanelDisplayed() const { return m_Popup->IsActive() && m_ArticlePanel->IsActive(); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Open(std::function<void()> onClose);
    void Display(SceneObject& panel, SceneObject& otherPanel);
    void DisplayAndSetBackArrow(std::int32_t categoryId);
    void EmptyCategoryContent();
    template <class Entry>
    Entry& AddEntry(const Ref<Entry>& original, const std::string& title);
    Local Language() const { return m_PlayerLocal.value_or(Local::EN); }
    void PlayCarbonerAnimation(int variant);
    Routine RandomCarbonerAnimation();
    void CloseAtLogout();

    Ref<SceneObject> m_AskingCorner;
    Ref<SceneObject> m_Popup;
    Ref<Text> m_ArticleTitle;
    Ref<Text> m_ArticleContent;
    Ref<Text> m_AskingCornerContent;
    Ref<SceneObject> m_CategoryPanel;
    Ref<SceneObject> m_ArticlePanel;
    Ref<SceneObject> m_FAQContainer;
    Ref<SceneObject> m_CategoryFaqContent;
    Ref<UIFaqCategory> m_CategoryItem;
    Ref<UIFaqArticle> m_ArticleItem;
    Ref<UIFaqCategory> m_BackArrow;
    Ref<SceneObject> m_LockingBackground;
    Ref<Animator> m_CarbonerAnimator;
    Ref<UISideMenu> m_UISideMenu;

    RoutineHandle m_RandomCarbonerAnimation;
    std::optional<Local> m_PlayerLocal;
    std::function<void()> m_CallbackOnClose;
    bool m_ResetContent = true;
    bool m_HadLocalPlayer = false;
};

}  // namespace ebrin
