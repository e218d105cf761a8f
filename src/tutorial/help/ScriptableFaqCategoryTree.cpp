/*
 * Builds the tree of help categories and articles from the flat tables in HelpTables, and searches
 * it. BuildTreeAt checks every parent first, then builds recursively from the chosen root. The
 * finished tree is kept in HelpTables until the next build.
 */
#include "tutorial/help/ScriptableFaqCategoryTree.h"

#include "tutorial/help/HelpTables.h"

namespace ebrin {
namespace {

/// A category has one parent, so the only loop that can be reached from the root goes through the root itself.
ScriptableFaqCategoryTree BuildFaqTreeAt(const ServerScriptableFaqCategory& category, std::int32_t rootId) {
    const HelpTables& tables = HelpTables::m_Current;
    ScriptableFaqCategoryTree node{.m_Category = category};
    // Find cannot give null here, since BuildTreeAt has already checked every parent above 0.
    if (category.m_ParentId > 0) node.m_Parent = *tables.m_CacheServerScriptableFaqCategory.Find(category.m_ParentId);

    for (const ServerScriptableFaqCategory& child : tables.m_CacheServerScriptableFaqCategory.Records()) {
        // If 1 is the root and lies under its own descendant 3, skipping 1 among the children of 3
        // stops an endless recursion.
        if (child.m_ParentId != category.m_CategoryId || child.m_CategoryId == rootId) continue;
        node.m_Categories.push_back(BuildFaqTreeAt(child, rootId));
    }
    for (const ServerScriptableFaqArticle& article : tables.m_CacheServerScriptableFaqArticle.Records()) {
        if (article.m_CategoryId == category.m_CategoryId) node.m_Articles.push_back(article);
    }
    return node;
}

}  // namespace

void ScriptableFaqCategoryTree::BuildTreeAt(std::int32_t categoryId) {
    HelpTables& tables = HelpTables::m_Current;
    const auto& categories = tables.m_CacheServerScriptableFaqCategory;
    // Checked before the reset, so an unknown parent leaves the previous tree in place.
    for (const ServerScriptableFaqCategory& category : categories.Records()) {
        if (category.m_ParentId > 0 && !categories.Find(category.m_ParentId)) {
            return Log::Error("Help category {} has the unknown parent {}", category.m_CategoryId, category.m_ParentId);
        }
    }

    tables.m_ScriptableFaqTree.reset();
    const ServerScriptableFaqCategory* root = categories.Find(categoryId);
    // Find compares only the low 16 bits, so a search for 1 could return 65537; the full id must
    // match too, or there is no tree.
    if (root && root->m_CategoryId == categoryId) tables.m_ScriptableFaqTree = BuildFaqTreeAt(*root, categoryId);
}

// Searches depth first. The pointer leads into the given tree and is valid only as long as that
// tree is.
const ScriptableFaqCategoryTree* ScriptableFaqCategoryTree::FindCategoryIn(const ScriptableFaqCategoryTree& tree,
                                                                           std::int32_t categoryId) {
    if (tree.m_Category.m_CategoryId == categoryId) return &tree;
    for (const ScriptableFaqCategoryTree& child : tree.m_Categories) {
        if (const ScriptableFaqCategoryTree* found = FindCategoryIn(child, categoryId)) return found;
    }
    return nullptr;
}

}  // namespace ebrin
