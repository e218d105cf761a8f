#pragma once

#include "engine/net/sync/SyncList.h"

// Whoever holds one of these lists includes the header of its element.

namespace ebrin {

using SyncListAura = SyncList<struct Aura>;
using SyncListBarEntry = SyncList<struct SkillbarEntry>;
using SyncListBodyPart = SyncList<struct BodyPart>;
using SyncListDungeonReward = SyncList<struct DungeonReward>;
using SyncListDungeonRewardItem = SyncList<struct DungeonItemReward>;
using SyncListExperience = SyncList<struct Experience>;
using SyncListItem = SyncList<struct Item>;
using SyncListItemCatalogue = SyncList<struct ItemCatalogue>;
using SyncListQuest = SyncList<struct Quest>;
using SyncListShortCut = SyncList<struct ShortCut>;
using SyncListSkill = SyncList<struct Skill>;
using SyncListTitle = SyncList<struct Title>;
using SyncListUInt = SyncList<std::uint32_t>;

}  // namespace ebrin
