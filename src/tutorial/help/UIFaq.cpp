/*
 * Runs one window that shows either an article page or a category list, and a separate corner
 * bubble for hints. Both ways of opening it go through Open, which restarts the mascot's idle
 * animation and stores the close callback, and then through Display, which picks the visible
 * panel. Texts come from HelpTables. A hint can fill the article page ahead of time, and
 * m_ResetContent tells the next opening whether to keep that page. OnUpdate watches the local
 * player in order to close the window after a logout.
 */
#include "tutorial/help/UIFaq.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "frontend/characters/UICharacterCreation.h"
#include "hud/menu/UISideMenu.h"
#include "hud/registry/UIUtils.h"
#include "hud/registry/UIUtilsLinks.h"
#include "net/contract/PlayerCalls.h"
#include "tutorial/help/FaqEntries.h"
#include "tutorial/help/HelpTables.h"
#include "world/Lookups.h"

namespace ebrin {
namespace {

constexpr int kMascotAnimations = 6;
constexpr int kMascotGreeting = 5;
constexpr int kShortestMascotRest = 2;
constexpr int kLongestMascotRest = 4;

const std::string& TitleOf(const ServerScriptableFaqArticle& article, Local language) {
    return HelpText(language, article.m_TitleFr, article.m_TitleEn, article.m_TitleEs, article.m_TitlePt);
}

// An unset reference counts as inactive. The target must be a Component, as the cast is unchecked.
bool IsOnActiveObject(const AnyRef& component) {
    return component && static_cast<Component*>(component.Target())->Object().IsActiveInHierarchy();
}

bool IsTutorialActive() {
    const auto links = UIUtils::m_UtilsLinks;
    return links && (IsOnActiveObject(links->m_TutoNewPlayer) || IsOnActiveObject(links->m_TutoNewPlayerPC));
}

}  // namespace

REGISTER_COMPONENT(UIFaq);

// Overwrites an article that a hint may have prepared. Open resets the flag, so the browser does
// not later take this message for a prepared article.
void UIFaq::ShowCarbonerPopupWithText(const std::string& title, const std::string& text,
                                      std::function<void()> onClose) {
    Open(std::move(onClose));
    m_ArticleTitle->SetText(title);
    m_ArticleContent->SetText(text);
    DisplayArticle();
}

void UIFaq::ShowCarbonerPopup() {
    // Read before Open, which sets m_ResetContent back to true.
    const bool hasPreparedArticle = !m_ResetContent;
    Open(nullptr);
    if (hasPreparedArticle) return DisplayArticle();
    SetCategoryContent(ScriptableFaqCategoryTree::kRootCategory);
    DisplayCategory();
}

void UIFaq::Open(std::function<void()> onClose) {
    m_UISideMenu->Hide();
    // While open, the window hangs under the grandparent of its container; CloseCarboner puts it
    // back.
    Object().SetParent(m_FAQContainer->Parent()->Parent(), Keep::Local);
    m_LockingBackground->SetActive(true);
    CloseHintCarboner();

    // Stopped first, so that opening an already open window leaves one animation loop running and
    // not two.
    m_RandomCarbonerAnimation.Stop();
    m_RandomCarbonerAnimation = StartRoutine(RandomCarbonerAnimation());
    // A prepared article is good for one opening only.
    m_ResetContent = true;
    m_CallbackOnClose = std::move(onClose);
}

// The callback runs last, because it may open the window again, and the hiding and reparenting
// would then undo that opening.
void UIFaq::CloseCarboner() {
    m_RandomCarbonerAnimation.Stop();
    for (const auto& part : {m_Popup, m_LockingBackground, m_ArticlePanel, m_CategoryPanel}) part->SetActive(false);
    Object().SetParent(m_FAQContainer, Keep::Local);
    // A copy, since it usually shows the next message.
    if (const auto onClose = m_CallbackOnClose) onClose();
}

void UIFaq::ShowHintCarboner(const std::string& text, std::int32_t articleId) {
    if (articleId != 0) {
        // An unknown article gives up the whole hint: the bubble stays as it was, and so does an
        // article prepared earlier.
        if (!SetArticleContent(articleId)) return;
        m_ResetContent = false;
    }
    m_AskingCornerContent->SetText(text);
    m_AskingCorner->SetActive(true);
}

void UIFaq::SetCategoryContent(std::int32_t categoryId) {
    EmptyCategoryContent();
    m_BackArrow->Object().SetActive(false);
    const auto& tree = HelpTables::m_Current.m_ScriptableFaqTree;
    const auto* node = tree ? ScriptableFaqCategoryTree::FindCategoryIn(*tree, categoryId) : nullptr;
    if (!node) return;

    // A category without a parent carries the empty record, whose id is 0, and the arrow then
    // stays hidden.
    if (node->m_Parent.m_CategoryId != 0) DisplayAndSetBackArrow(node->m_Parent.m_CategoryId);
    for (const ScriptableFaqCategoryTree& child : node->m_Categories) {
        const ServerScriptableFaqCategory& category = child.m_Category;
        const auto& name =
            HelpText(Language(), category.m_NameFr, category.m_NameEn, category.m_NameEs, category.m_NamePt);
        AddEntry(m_CategoryItem, name).m_CategoryId = category.m_CategoryId;
    }
    for (const ServerScriptableFaqArticle& article : node->m_Articles) {
        AddEntry(m_ArticleItem, TitleOf(article, Language())).m_ArticleId = article.m_ArticleId;
    }
}

bool UIFaq::SetArticleContent(std::int32_t articleId) {
    const auto* article = HelpTables::m_Current.m_CacheServerScriptableFaqArticle.Find(articleId);
    if (!article) {
        Log::Error("There is no help article {}", articleId);
        return false;
    }
    if (article->m_ArticleId == 0) DisplayCategory();
    // From an article the arrow leads to the category that holds it; from a category it leads to
    // the parent.
    DisplayAndSetBackArrow(article->m_CategoryId);
    m_ArticleTitle->SetText(TitleOf(*article, Language()));
    m_ArticleContent->SetText(
        HelpText(Language(), article->m_ContentFr, article->m_ContentEn, article->m_ContentEs, article->m_ContentPt));
    return true;
}

// The other panel is hidden first, so that one page shows at a time. Each call also plays the
// greeting.
void UIFaq::Display(SceneObject& panel, SceneObject& otherPanel) {
    otherPanel.SetActive(false);
    m_Popup->SetActive(true);
    panel.SetActive(true);
    PlayCarbonerAnimation(kMascotGreeting);
}

void UIFaq::DisplayAndSetBackArrow(std::int32_t categoryId) {
    m_BackArrow->Object().SetActive(true);
    m_BackArrow->m_CategoryId = categoryId;
}

void UIFaq::EmptyCategoryContent() {
    // The inactive children are the two templates.
    for (const auto& entry : m_CategoryFaqContent->Children()) {
        if (entry->IsActive()) entry->Destroy();
    }
}

// Copies the template into the list and returns the copy, so that the caller can give it its id.
// Activating it does more than make it visible: EmptyCategoryContent tells entries from templates
// by it.
template <class Entry>
Entry& UIFaq::AddEntry(const Ref<Entry>& original, const std::string& title) {
    Entry& entry = *Instantiate(original, m_CategoryFaqContent);
    SceneObject& object = entry.Object();
    object.GetComponentInChildren<Text>()->SetText(title);
    object.SetActive(true);
    return entry;
}

void UIFaq::PlayCarbonerAnimation(int variant) {
    m_CarbonerAnimator->SetTrigger("PLAY_ANIM");
    m_CarbonerAnimator->SetInteger("RANDOM_ANIMATION", variant);
}

Routine UIFaq::RandomCarbonerAnimation() {
    for (;;) {
        // The + 1 on the upper bounds lets the longest rest, 4 seconds, and the last animation, 6,
        // come up too.
        co_await Seconds{static_cast<float>(Random::Int(kShortestMascotRest, kLongestMascotRest + 1))};
        PlayCarbonerAnimation(Random::Int(1, kMascotAnimations + 1));
    }
}

void UIFaq::OnCreate() {
    Listen(&PlayerCalls::TargetSendLangToFaq, this, &UIFaq::UpdateLocal);
}

// m_HadLocalPlayer tells a logout from the time before the first login, when there is no player
// either. Until CloseAtLogout clears it, the check repeats every frame.
void UIFaq::OnUpdate() {
    if (Utils::ClientLocalPlayer()) {
        m_HadLocalPlayer = true;
        // Only fills a gap: a language already received through UpdateLocal is kept, and one that
        // arrives later replaces this.
        if (!m_PlayerLocal) m_PlayerLocal = Utils::m_LanguageClient;
    } else if (m_HadLocalPlayer) {
        CloseAtLogout();
    }
}

void UIFaq::CloseAtLogout() {
    // Returns with m_HadLocalPlayer still set, so the closing waits until the character creation
    // screen exists and its panel is inactive.
    if (!UIUtils::m_UICharacterCreation || UIUtils::m_UICharacterCreation->m_Panel->IsActive()) return;
    m_HadLocalPlayer = false;
    if (!m_Popup->IsActive()) return;
    // Outside a tutorial the callback is dropped, so that closing at logout does not set off
    // whatever was to follow the message.
    if (!IsTutorialActive()) m_CallbackOnClose = nullptr;
    CloseCarboner();
}

}  // namespace ebrin
