/*
 * Turns a finished drag between two UI slots into a change for the player. Moves among bag,
 * equipment, trade and skill bar slots leave as Cmd calls and alter nothing here, with UI
 * positions first mapped to item slot numbers where an item list is involved. The shortcut bar
 * works the other way: its entries are edited in place, written to a cache file and announced
 * through a notice.
 */
#include "engine/core/Log.h"
#include "foundation/cache/CacheFile.h"
#include "world/WorldNotices.h"
#include "world/player/Player.h"
#include "world/spells/Skills.h"
#include "world/spells/Spell.h"

namespace ebrin {
namespace {

// UI bag positions count from 0, while an item's m_Slot counts from kFirstBagSlot, so position 3
// becomes kFirstBagSlot + 3. There is no range check here; position -1 would give a slot below the
// bag.
constexpr int BagSlot(int position) {
    return Item::kFirstBagSlot + position;
}

/// Null without a bar, or outside it.
ShortCutBarEntry* ShortCutAt(int index) {
    IShortCutBar* bar = WorldNotices::m_ShortCutBar.Get();
    // The bar is tested first because the later conditions read through it. std::ssize is signed,
    // so a negative index is not converted to a huge unsigned one. The result points into the
    // bar's own storage, so writing through it changes the bar.
    return bar && index >= 0 && index < std::ssize(bar->ShortCuts()) ? &bar->ShortCuts()[index] : nullptr;
}

// Call it after an entry has been changed. It dereferences the bar untested, which holds because
// callers first got a non-null entry from ShortCutAt, and that needs a bar. Listeners are told
// last, when the file is already written.
void CommitShortCuts() {
    IShortCutBar& bar = *WorldNotices::m_ShortCutBar.Get();
    bar.OnShortCutsChanged();
    UIUtils::SaveCacheFile(bar.ShortCuts(), IShortCutBar::kCacheFile);
    WorldNotices::m_ShortCutDropped.Emit();
}

}  // namespace

void Player::OnDragAndDrop_InventorySlot_InventorySlot(SlotMove move) {
    CmdSwapItemFromBagToBag(BagSlot(move.m_From), BagSlot(move.m_To));
}

void Player::OnDragAndDrop_InventorySlot_EquipmentSlot(SlotMove move) {
    CmdSwapItemFromBagToEquipment(BagSlot(move.m_From), Item::kFirstEquipmentSlot + move.m_To);
}

// Trade positions are passed on as they are; only the bag end needs the offset.
void Player::OnDragAndDrop_InventorySlot_ItemTradeSlot(SlotMove move) {
    CmdSwapItemFromBagToTradeSlot(BagSlot(move.m_From), move.m_To);
}

void Player::OnDragAndDrop_ItemTradeSlot_ItemTradeSlot(SlotMove move) {
    CmdSwapTradeSlotToTradeSlot(move.m_From, move.m_To);
}

void Player::OnDragAndDrop_ItemTradeSlot_InventorySlot(SlotMove move) {
    CmdSwapTradeSlotToBag(move.m_From, BagSlot(move.m_To));
}

void Player::OnDragAndDrop_InventorySlot_SkillbarSlot(SlotMove move) {
    if (move.m_From < 0) return;
    // The bar stores the item's id rather than its slot, so the entry still names the item after
    // it has moved within the bag.
    SetBarEntry(move.m_To, SkillBarTypeReference::ItemInventory, GetItemOnSlot(BagSlot(move.m_From)).m_Id);
}

void Player::OnDragAndDrop_SkillbarSlot_SkillbarSlot(SlotMove move) {
    // Both ends are tested before either is read. The test in SetBarEntry would come too late for
    // that.
    if (!SkillBar().IsIndex(move.m_From) || !SkillBar().IsIndex(move.m_To)) return;
    // Copies of both entries are taken before the first command, so the second cannot pick up a
    // replaced value. Dragging 2 onto 5 puts the old 5 into 2, then the old 2 into 5.
    const SkillbarEntry dragged = SkillBar()[move.m_From];
    const SkillbarEntry displaced = SkillBar()[move.m_To];
    SetBarEntry(move.m_From, displaced.m_Reference, displaced.m_Id);
    SetBarEntry(move.m_To, dragged.m_Reference, dragged.m_Id);
}

void Player::OnDragAndDrop_SkillsSlot_SkillbarSlot(SlotMove move) {
    if (!m_Skills.IsIndex(move.m_From)) return;
    const Skill& skill = m_Skills[move.m_From];
    // Passive spells are kept off the bar. A skill without a template is not stopped by this test.
    if (const Spell* spell = Skills::Template(skill); spell && spell->m_Passive == 1) return;
    SetBarEntry(move.m_To, SkillBarTypeReference::Skill, skill.m_Id);
}

void Player::OnDragAndClear_SkillbarSlot(int slot) {
    SetBarEntry(slot, SkillBarTypeReference::None, 0);
}

void Player::SetBarEntry(int position, SkillBarTypeReference reference, std::uint32_t id) {
    // Tested before the cast to a byte, in which -1 would become 255.
    if (!SkillBar().IsIndex(position)) return;
    CmdUpdateSkillItemBar(static_cast<std::uint8_t>(position), reference, static_cast<std::uint16_t>(id));
}

void Player::OnDragAndDrop_ShortCutMenuSlot_ShortCutBarSlot(SlotMove move) {
    ShortCutBarEntry* entry = ShortCutAt(move.m_To);
    if (!entry || move.m_From < 0 || move.m_From >= std::ssize(m_ShortCut)) return;
    // The menu position itself becomes the type, so the order of m_ShortCut has to match the
    // values of ShortCutBarTypeReference.
    entry->m_ShortCutType = static_cast<ShortCutBarTypeReference>(move.m_From);
    entry->m_IdOrIndex = static_cast<std::uint16_t>(m_ShortCut[move.m_From].m_Id);
    Log::Info("SlotIndice from= {} fromIndice = {}  to={}", move.m_From, EnumName(entry->m_ShortCutType), move.m_To);
    CommitShortCuts();
}

void Player::OnDragAndDrop_ShortCutBarSlot_ShortCutBarSlot(SlotMove move) {
    ShortCutBarEntry* from = ShortCutAt(move.m_From);
    ShortCutBarEntry* to = ShortCutAt(move.m_To);
    if (!from || !to) return;
    std::swap(*from, *to);
    CommitShortCuts();
}

void Player::OnDragAndDrop_ShortCutMenuSlot_ShortCutMenuSlot(SlotMove /*move*/) {
    WorldNotices::m_ShortCutDropped.Emit();
}

void Player::OnDragAndClear_ShortCutBarSlot(int slot) {
    ShortCutBarEntry* entry = ShortCutAt(slot);
    if (!entry) return;
    // Only the type is reset and m_IdOrIndex keeps its old value, so the type alone tells that the
    // entry is cleared.
    entry->m_ShortCutType = ShortCutBarTypeReference::Max;
    CommitShortCuts();
}

void Player::OnDragAndClear_NpcPetReviveSlot(int /*slot*/) {
    WorldNotices::m_PetReviveSlotCleared.Emit();
}

}  // namespace ebrin
