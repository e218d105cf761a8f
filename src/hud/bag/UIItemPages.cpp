/*
 * Holds the paging, selection and slot drawing that the item views share. A derived view supplies
 * CurrentPage, MaxPage and Refresh; its Refresh calls ShowEmptyPage first and then ShowItem for
 * each position to fill. m_Slots holds the slots of the page drawn last, and the selection is a
 * position in it.
 */
#include "hud/bag/UIItemPages.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/UiRect.h"
#include "hud/items/UIItemInformation.h"
#include "hud/layout/OptionalParts.h"
#include "hud/registry/BalancePrefabs.h"
#include "hud/slots/UIDragAndDropable.h"

namespace ebrin {
namespace {

constexpr float kWornShare = 0.25f;
constexpr float kBrokenAlpha = 0.5f;

// A durability of 0.2 turns on the repair marker, 0 turns on the broken marker instead and fades
// the icon, and 0.3 changes nothing. Markers are never turned off here.
void ShowWear(UIBagSlot& slot, float durability) {
    const bool isBroken = durability <= 0;
    if (isBroken) slot.m_Icon->SetAlpha(kBrokenAlpha);
    const Ref<Image> marker = isBroken ? slot.m_BrokenItemIcon : slot.m_NeedRepairIcon;
    if (marker && durability <= kWornShare) marker->Object().SetActive(true);
}

}  // namespace

REGISTER_COMPONENT(UIItemPages);

void UIItemPages::Show() {
    // OnEnable redraws when the object becomes active. One that is already active but goes back to
    // the first page has to be refreshed by hand, so both facts are taken before SetActive.
    const bool turnsBack = std::exchange(CurrentPage(), 0) != 0 && Object().IsActiveInHierarchy();
    Object().SetActive(true);
    if (turnsBack) Refresh();
}

void UIItemPages::Hide() {
    CurrentPage() = 0;
    Object().SetActive(false);
    HideDetails();
}

void UIItemPages::OnEnable() {
    Refresh();
    HideDetails();
}

void UIItemPages::HideDetails() {
    if (m_UIItemInformationCache) m_UIItemInformationCache->Hide();
}

void UIItemPages::PageUp() {
    if (CurrentPage() < MaxPage()) ++CurrentPage();
    Refresh();
}

void UIItemPages::PageDown() {
    if (CurrentPage() > 0) --CurrentPage();
    Refresh();
}

void UIItemPages::SelectSlot(int position) {
    UnSelectSlot();
    m_SelectedSlot = position;
    m_Slots.at(position)->m_SelectedIndicator->SetActive(true);
}

// Puts out the indicator only; m_SelectedSlot keeps its number.
void UIItemPages::UnSelectSlot() {
    // The number is -1 before the first selection, and may lie past the end once a shorter page is
    // drawn.
    if (m_SelectedSlot < 0 || m_SelectedSlot >= std::ssize(m_Slots)) return;
    m_Slots[m_SelectedSlot]->m_SelectedIndicator->SetActive(false);
}

const std::vector<Ref<UIBagSlot>>& UIItemPages::ShowEmptyPage(int places) {
    const int page = CurrentPage();
    ShowIfPresent(m_LeftArrow, page > 0);
    ShowIfPresent(m_RightArrow, page < MaxPage());
    if (m_Pagination) m_Pagination->SetText(fmt::format("{}/{}", page + 1, MaxPage() + 1));

    // Has to come before m_Slots is replaced, since the selected position refers to the old slots.
    UnSelectSlot();
    // With 50 places, page 0 gets 40 slots and page 1 gets 10. A page past the end gets 0 rather
    // than a negative count.
    m_Slots = UIUtils::BalancePrefabs(m_SlotPrefab, std::clamp(places - page * m_BagSize, 0, m_BagSize), m_Content);
    for (int i = 0; i < std::ssize(m_Slots); ++i) {
        m_Slots[i]->m_DragAndDropable->m_InScollRect = &UiRect::Of(*m_Content);
        m_Slots[i]->Clean(i);
    }
    // This is the member itself, not a copy, so the next call changes what the caller holds.
    return m_Slots;
}

bool UIItemPages::ShowItem(int position, const Item& item, UIBagSlot::eInventoryType kind) {
    if (!item.ClientTemplate()) return false;

    UIBagSlot& slot = *m_Slots[position];
    slot.SetItem(item);
    slot.m_InventoryType = kind;
    // The place on the page, from 0 to 39, not an index into the inventory.
    slot.m_InventoryIndex = position;
    slot.m_DragAndDropable->dragable = slot.m_DragAndDropable->dropable = false;
    if (item.IsEquipment()) ShowWear(slot, item.DurabilityPct());
    return true;
}

}  // namespace ebrin
