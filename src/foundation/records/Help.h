/*
 * Records of the in-game help, tied together by ids. A trigger says when a hint shows, a hint may
 * point to an article, and an article sits in a category, which may itself sit under a parent
 * category. Texts are held once per language, side by side in each record.
 */
#pragma once

#include <cstdint>

#include "engine/core/Fields.h"
#include "engine/core/Nullable.h"

namespace ebrin {

// Counts from LevelUp at 0 to OnPlayerFirstConnexion at 9. Add new triggers at the end so that the
// numbers in existing records keep their meaning.
enum class eTutoTriggerType : std::int32_t {
    LevelUp,
    TargettingMob,
    TargettingNpc,
    TargettingPlayer,
    TargettingInteractableObject,
    TargettingLoot,
    TargettingPvpPlayer,
    OnPlayerRevive,
    OnPlayerItemBroke,
    OnPlayerFirstConnexion
};

/// When a hint shows.
struct ServerScriptableTutoTrigger {
    std::int32_t m_TriggerId = 0;
    NullableString m_TriggerName;
    eTutoTriggerType m_TriggerType = eTutoTriggerType::LevelUp;
    // The three data fields are text for every trigger type, so a trigger that needs a number has
    // to parse it and cope with null or malformed text.
    NullableString m_TriggerData0;
    NullableString m_TriggerData1;
    NullableString m_TriggerData2;
    std::int32_t m_TriggerTutoId = 0;
    /// How many times it may show on one device.
    std::int32_t m_TriggerCount = 0;
    FIELDS(ServerScriptableTutoTrigger, m_TriggerId, m_TriggerName, m_TriggerType, m_TriggerData0, m_TriggerData1,
           m_TriggerData2, m_TriggerTutoId, m_TriggerCount)
};

/// A hint. Its languages travel in another order than those of the two records below.
struct ServerScriptableTutoFaq {
    std::int32_t m_TutoFaqId = 0;
    /// 0 for none.
    std::int32_t m_TutoFaqArticleId = 0;
    // English, Spanish, French, Portuguese here, but French, English, Spanish, Portuguese in the
    // other two. Copying the order of one record to another would put English text into the French
    // field.
    NullableString m_TutoFaqHintEn;
    NullableString m_TutoFaqHintEs;
    NullableString m_TutoFaqHintFr;
    NullableString m_TutoFaqHintPt;
    FIELDS(ServerScriptableTutoFaq, m_TutoFaqId, m_TutoFaqArticleId, m_TutoFaqHintEn, m_TutoFaqHintEs, m_TutoFaqHintFr,
           m_TutoFaqHintPt)
};

// Categories form a tree through m_ParentId. Equality compares only the id, so two versions of a
// category with different names are equal, and == cannot tell whether a text has changed.
struct ServerScriptableFaqCategory {
    // Has to be above 0 for a category with children, because a parent id of 0 or less means none.
    std::int32_t m_CategoryId = 0;
    /// 0 or less for none.
    std::int32_t m_ParentId = 0;
    NullableString m_NameFr;
    NullableString m_NameEn;
    NullableString m_NameEs;
    NullableString m_NamePt;
    NullableString m_ResumeFr;
    NullableString m_ResumeEn;
    NullableString m_ResumeEs;
    NullableString m_ResumePt;
    FIELDS(ServerScriptableFaqCategory, m_CategoryId, m_ParentId, m_NameFr, m_NameEn, m_NameEs, m_NamePt, m_ResumeFr,
           m_ResumeEn, m_ResumeEs, m_ResumePt)

    bool operator==(const ServerScriptableFaqCategory& other) const { return m_CategoryId == other.m_CategoryId; }
};

// Belongs to one category, by m_CategoryId. As with categories, equality looks at the id alone and
// ignores titles and contents.
struct ServerScriptableFaqArticle {
    // A hint can only link to an id other than 0, which it reserves for no article.
    std::int32_t m_ArticleId = 0;
    std::int32_t m_CategoryId = 0;
    NullableString m_TitleFr;
    NullableString m_TitleEn;
    NullableString m_TitleEs;
    NullableString m_TitlePt;
    NullableString m_ContentFr;
    NullableString m_ContentEn;
    NullableString m_ContentEs;
    NullableString m_ContentPt;
    FIELDS(ServerScriptableFaqArticle, m_ArticleId, m_CategoryId, m_TitleFr, m_TitleEn, m_TitleEs, m_TitlePt,
           m_ContentFr, m_ContentEn, m_ContentEs, m_ContentPt)

    bool operator==(const ServerScriptableFaqArticle& other) const { return m_ArticleId == other.m_ArticleId; }
};

}  // namespace ebrin
