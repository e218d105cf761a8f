#pragma once

#include <cstdint>
#include <map>

namespace ebrin {

enum class eMenuType : std::int8_t {
    Bag,
    Quests,
    Skills,
    Craft,
    Map,
    Guild,
    BugReport,
    Stuff,
    Group,
    Sale,
    Shop,
    Add,
    Friends,
    Option,
    Help,
    Achievements,
    Boutique
};

namespace Utils {

/// Which menus the interface offers. The tutorials rewrite it.
extern std::map<eMenuType, bool> m_MenuEnable;

/// A menu that is not in the table is offered.
bool IsMenuEnable(eMenuType menu);

}  // namespace Utils

}  // namespace ebrin
