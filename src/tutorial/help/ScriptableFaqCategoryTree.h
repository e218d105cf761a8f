#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/Help.h"

namespace ebrin {

/// A help category with everything under it, as the tables were when the tree was built.
struct ScriptableFaqCategoryTree {
    static constexpr std::int32_t kRootCategory = 1;

    std::vector<ServerScriptableFaqArticle> m_Articles;
    std::vector<ScriptableFaqCategoryTree> m_Categories;
    ServerScriptableFaqCategory m_Category;
    /// The empty record for a category that has none.
    ServerScriptableFaqCategory m_Parent;

    /// Stores the tree of that category, or none when there is no such category. A category whose parent is unknown is
    /// logged, and leaves the stored tree as it was.
    static void BuildTreeAt(std::int32_t categoryId);

    /// Null when it is not in that tree.
    static const ScriptableFaqCategoryTree* FindCategoryIn(const ScriptableFaqCategoryTree& tree,
                                                           std::int32_t categoryId);
};

}  // namespace ebrin
