/*
 * Keeps the table that says which menus are offered, filled at start and refilled the same way on
 * a process reset.
 */
#include "foundation/runtime/Menus.h"

#include "engine/core/ProcessState.h"

namespace ebrin::Utils {

namespace {

std::map<eMenuType, bool> MenusAtStart() {
    using enum eMenuType;
    // Craft and Achievements start disabled. BugReport, Group, Sale, Shop and Add have no entry.
    return {{Bag, true},   {Stuff, true}, {Skills, true}, {Quests, true}, {Map, true},           {Friends, true},
            {Guild, true}, {Help, true},  {Option, true}, {Craft, false}, {Achievements, false}, {Boutique, true}};
}

}  // namespace

std::map<eMenuType, bool> m_MenuEnable = MenusAtStart();
ON_PROCESS_RESET(m_MenuEnable = MenusAtStart());

bool IsMenuEnable(eMenuType menu) {
    const auto found = m_MenuEnable.find(menu);
    // The missing case is tested first, so the end iterator is not dereferenced.
    return found == m_MenuEnable.end() || found->second;
}

}  // namespace ebrin::Utils
