/*
 * Builds a view for each item of a pack and tracks the one that is selected. InitPack fills the
 * views, SelectedIndex moves the choice, and the validate button passes it to ValidateGroupItem,
 * which sends it through the enclosing UILoot.
 */
#include "hud/loot/UIPackSlot.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/widgets/Button.h"
#include "hud/loot/UILoot.h"
#include "hud/loot/UIPackSlotItem.h"
#include "hud/registry/BalancePrefabs.h"

namespace ebrin {
namespace {

// Indices are held as std::int8_t, so a pack shows at most 127 items, numbered 0 to 126.
constexpr std::size_t kLargestPack = std::numeric_limits<std::int8_t>::max();

}  // namespace

REGISTER_COMPONENT(UIPackSlot);

void UIPackSlot::InitPack(const ItemsLoot& pack) {
    // Has to come before m_Views is rebuilt: m_Selected indexes the old views and could lie past
    // the end of a shorter list.
    CleanSelected();
    Object().SetActive(!pack.m_Items.IsNull());
    m_GroupId = pack.m_GroupID;

    const int count = static_cast<int>(std::min(pack.m_Items.size(), kLargestPack));
    m_Views = UIUtils::BalancePrefabs(m_PackItemLoot, count, m_Content);
    for (int i = 0; i < count; ++i) {
        m_Views[i]->Clean(i);
        m_Views[i]->SetItem(pack.m_Items[i]);
        m_Views[i]->m_Index = static_cast<std::int8_t>(i);
    }
    // m_Selected is read at the click, not when the listener is set.
    if (m_ButtonValidate) m_ButtonValidate->m_OnClick.SetListener(this, [this] { ValidateGroupItem(m_Selected); });
}

void UIPackSlot::SelectedIndex(std::int8_t index) {
    CleanSelected();
    if (index < 0 || index >= std::ssize(m_Views)) return;
    m_Selected = index;
    m_ButtonDisable->SetActive(false);
    m_Views[index]->m_SelectedIndicator->SetActive(true);
}

void UIPackSlot::CleanSelected() {
    if (m_Selected < 0) return;
    m_Views[m_Selected]->m_SelectedIndicator->SetActive(false);
    m_ButtonDisable->SetActive(true);
    m_Selected = -1;
}

void UIPackSlot::ValidateGroupItem(std::int8_t index) {
    const Ref<UILoot> window = Object().GetComponentInParents<UILoot>();
    if (!window) return;
    Log::Info("Take Loot pack index {}", int{index});
    window->Take(m_GroupId, static_cast<std::uint8_t>(index));
}

}  // namespace ebrin
