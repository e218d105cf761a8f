/*
 * Mirrors the player's bar entries from kSkillBarSlots onwards into the slots, on a timer and
 * whenever dragging is switched. Each refresh cleans a slot, fills it through ShowEntry or
 * ShowNothing, and binds a press if that call allows one. The same code serves as a switcher,
 * where Press assigns m_SwitcherItemId to the entry instead of using the item there.
 */
#include "hud/itembar/UIItembar.h"

#include <algorithm>
#include <limits>

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "hud/layout/OptionalParts.h"
#include "hud/slots/UIBagSlot.h"
#include "hud/slots/UIDragAndDropable.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr Color kUsedUp{0.5f, 0.5f, 0.5f};
constexpr int kLargestAmount = std::numeric_limits<std::uint8_t>::max();

}  // namespace

REGISTER_COMPONENT(UIItembar);

void UIItembar::OnEnable() {
    ResetDragAndDropName();
    CallEvery(kRefreshSeconds, kRefreshSeconds, [this] { UpdateItemBar(); });
}

// Slot i gets index kSkillBarSlots + i, the same position that UpdateItemBar reads. Both must keep
// the same offset, or a drag would name another entry than the one shown.
void UIItembar::ResetDragAndDropName() {
    int position = Player::kSkillBarSlots;
    for (const Ref<UIBagSlot>& slot : m_Itembar) slot->m_DragAndDropable->SetIndex(position++);
}

void UIItembar::SetDragAndDrop(bool enabled) {
    m_Dragable = m_Dropable = enabled;
    // Hands the new flags to the slots at once instead of at the next timed refresh.
    UpdateItemBar();
}

// Judges by what the last refresh put in the slots, not by the inventory. A bar without slots
// counts as empty.
bool UIItembar::IsEmpty() const {
    return std::ranges::all_of(m_Itembar, [](const Ref<UIBagSlot>& slot) { return slot->item().m_Amount == 0; });
}

void UIItembar::UpdateItemBar() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    for (int i = 0; i < std::ssize(m_Itembar); ++i) {
        const int position = Player::kSkillBarSlots + i;
        if (!player->SkillBar().IsIndex(position)) return;

        const SkillbarEntry& entry = player->SkillBar()[position];
        UIBagSlot& slot = *m_Itembar[i];
        slot.Clean(position);
        const bool holdsItem = entry.m_Reference == SkillBarTypeReference::ItemInventory;
        if (holdsItem ? ShowEntry(slot, entry, *player) : ShowNothing(slot)) {
            slot.m_Button->SetEnabled(true);
            // The id is captured by value, so a press uses the item that was on show at the last
            // refresh.
            slot.m_Button->m_OnClick.SetListener(this, [this, position, id = entry.m_Id] { Press(position, id); });
        }
        slot.m_DragAndDropable->dragable = m_Dragable;
        slot.m_DragAndDropable->dropable = m_Dropable;
    }
}

bool UIItembar::ShowNothing(UIBagSlot& slot) const {
    ShowIfPresent(slot.m_KeyBindText, false);
    slot.m_Icon->SetSprite(nullptr);
    // An empty entry takes a press only in a switcher, where it is a place to assign an item to.
    return m_Switcher;
}

bool UIItembar::ShowEntry(UIBagSlot& slot, const SkillbarEntry& entry, const Player& player) const {
    const std::vector<int> stacks =
        FindAllIndexInInventory(player, [&](const Item& item) { return item.m_Id == entry.m_Id; });
    // With none carried there is no item to take the icon from, so one is built from the entry's
    // id and visual id and shown greyed.
    if (stacks.empty()) {
        slot.m_Icon->SetSprite(Item{.m_Id = entry.m_Id, .m_ItemVisualId = entry.m_Data0}.icon());
        slot.m_Icon->SetColor(kUsedUp);
        return m_Switcher;
    }

    // A copy, so the summed amount below changes the display and not the inventory.
    Item item = player.m_Inventory[stacks.front()];
    if (item.IsConsumable()) {
        int total = 0;
        for (const int index : stacks) total += player.m_Inventory[index].m_Amount;
        // The amount is a single byte: stacks of 200 and 100 show as 255, where a bare cast would
        // wrap 300 to 44.
        item.m_Amount = static_cast<std::uint8_t>(std::min(total, kLargestAmount));
    }
    slot.SetItem(item);
    ShowIfPresent(slot.m_KeyBindText, true);
    return true;
}

std::vector<int> UIItembar::FindAllIndexInInventory(const Player& player,
                                                    const std::function<bool(const Item&)>& matches) {
    std::vector<int> indices;
    for (int i = 0; i < player.m_Inventory.Count(); ++i) {
        if (matches(player.m_Inventory[i])) indices.push_back(i);
    }
    return indices;
}

void UIItembar::Press(int position, std::uint16_t itemId) const {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    if (!m_Switcher) return player->CmdUseItemId(itemId);
    player->CmdUpdateSkillItemBar(static_cast<std::uint8_t>(position), SkillBarTypeReference::ItemInventory,
                                  static_cast<std::uint16_t>(m_SwitcherItemId));
}

}  // namespace ebrin
