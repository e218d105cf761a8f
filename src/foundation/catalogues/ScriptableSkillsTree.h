#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "foundation/content/CatalogueLoader.h"
#include "foundation/records/Combat.h"

namespace ebrin {

struct SkillTreeSlot {
    std::uint16_t m_SkillId = 0;
    std::uint8_t m_Rank = 0;
    FIELDS(SkillTreeSlot, m_SkillId, m_Rank)
};

struct SkillTree {
    eSpecType m_Category = eSpecType::None;
    std::vector<SkillTreeSlot> m_Skills;
    FIELDS(SkillTree, m_Category, m_Skills)
};

/// Which skills, at which rank, make up each specialisation.
class ScriptableSkillsTree : public Asset {
public:
    std::vector<SkillTree> m_SkillTree;
    FIELDS(ScriptableSkillsTree, m_SkillTree)

    /// The last asset of the bundle is the one that counts.
    static Routine LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error);

    /// Null until it is loaded.
    static const AssetRef<ScriptableSkillsTree>& GetScriptableSkillsTree() { return m_Cache; }

    static AssetRef<ScriptableSkillsTree> m_Cache;
};

}  // namespace ebrin
