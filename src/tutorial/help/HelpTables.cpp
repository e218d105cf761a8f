/*
 * Fills the help tables from the server's calls and picks the text for a language. Each table call
 * replaces one whole table, and none of them touches the tree. The tree is built only on
 * TargetBuildTreeAt, from the categories and articles held at that moment, so these must come
 * first.
 */
#include "tutorial/help/HelpTables.h"

#include "engine/core/ProcessState.h"
#include "net/contract/PlayerCalls.h"
#include "tutorial/help/TutoFaq.h"

namespace ebrin {
namespace {

const Subscription kHelpCalls[] = {
    Subscribe(&PlayerCalls::TargetSendTutoTrigger,
              [](const NullableArray<ServerScriptableTutoTrigger>& triggers) {
                  HelpTables::m_Current.m_CacheServerScriptableTutoTrigger.Replace(triggers);
              }),
    Subscribe(&PlayerCalls::TargetSendTutoFaq,
              [](const NullableArray<ServerScriptableTutoFaq>& hints, Local language) {
                  // When the new hints are refused the old ones stay, and OnPlayerFirstConnexion
                  // is not called.
                  if (HelpTables::m_Current.m_CacheServerScriptableTutoFaq.Replace(hints)) {
                      TutoFaq::OnPlayerFirstConnexion(language);
                  }
              }),
    Subscribe(&PlayerCalls::TargetSendFaqCategories,
              [](const NullableArray<ServerScriptableFaqCategory>& categories) {
                  HelpTables::m_Current.m_CacheServerScriptableFaqCategory.Replace(categories);
              }),
    Subscribe(&PlayerCalls::TargetSendFaqArticles,
              [](const NullableArray<ServerScriptableFaqArticle>& articles) {
                  HelpTables::m_Current.m_CacheServerScriptableFaqArticle.Replace(articles);
              }),
    Subscribe(&PlayerCalls::TargetBuildTreeAt,
              [] { ScriptableFaqCategoryTree::BuildTreeAt(ScriptableFaqCategoryTree::kRootCategory); }),
};

}  // namespace

HelpTables HelpTables::m_Current;
ON_PROCESS_RESET(HelpTables::m_Current = {});

// Returns a reference to one of the arguments, so the caller must keep those strings alive while
// using it.
const std::string& HelpText(Local language, const std::string& fr, const std::string& en, const std::string& es,
                            const std::string& pt) {
    const std::string& chosen = language == Local::FR   ? fr
                                : language == Local::ES ? es
                                : language == Local::PT ? pt
                                                        : en;
    // Spanish with an empty es gives en; if en is empty too, the result is empty.
    return chosen.empty() ? en : chosen;
}

}  // namespace ebrin
