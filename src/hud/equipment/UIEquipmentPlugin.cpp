/*
 * Shows the local player's equipment, stats and titles in one panel. Enabling it cleans the slots,
 * takes off the selection mark and rebuilds the title list. Each update then reads equipment and
 * stats from the player again, so a change there needs no call, whereas the title list changes
 * only through UpdateTitles. A click on a worn item opens it in UIItemInfoVOE and marks its slot.
 */
#include "hud/equipment/UIEquipmentPlugin.h"

#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "foundation/text/ClientScriptableString.h"
#include "hud/equipment/UIItemInfoVOE.h"
#include "hud/slots/UIDragAndDropable.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

// The stat texts are optional, and a missing one is passed over.
void ShowStat(const Ref<Text>& text, std::uint32_t value) {
    if (text) text->SetText(std::to_string(value));
}

}  // namespace

REGISTER_COMPONENT(UIEquipmentPlugin);

void UIEquipmentPlugin::OnEnable() {
    ResetEquipments();
    UnSelectSlot();
    UpdateTitles();
}

void UIEquipmentPlugin::Hide() {
    ResetEquipments();
    Object().SetActive(false);
}

void UIEquipmentPlugin::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    UpdateEquipment();
    if (m_PlayerName) m_PlayerName->SetText(player->Name());
    if (m_ExperenceBar) m_ExperenceBar->SetFill(player->ExperiencePercent());
}

Ref<UIBagSlot> UIEquipmentPlugin::ViewOf(int slot) const {
    // Slot numbers start at kFirstEquipmentSlot and entries at 0. Callers must test the result, as
    // a slot outside the list and an entry without a view both give null.
    const int entry = slot - Item::kFirstEquipmentSlot;
    if (entry < 0 || entry >= std::ssize(m_EquipmentSlots)) return nullptr;
    return m_EquipmentSlots[entry].m_EquipmentSlot;
}

void UIEquipmentPlugin::ResetEquipments() {
    for (int entry = 0; entry < std::ssize(m_EquipmentSlots); ++entry) {
        if (const Ref<UIBagSlot> view = m_EquipmentSlots[entry].m_EquipmentSlot) view->Clean(entry);
    }
}

void UIEquipmentPlugin::UpdateEquipment() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    UpdateStats();

    // A view that stays filled is not cleaned in between: that would switch its button off under the pointer.
    for (int slot = Item::kFirstEquipmentSlot; slot <= Item::kLastWeaponSlot; ++slot) {
        const Ref<UIBagSlot> view = ViewOf(slot);
        if (!view) continue;

        const int index = player->GetItemIndexOnSlot(slot);
        // An item without a client template, or a view without a border, is treated like an empty
        // slot.
        if (index >= 0 && view->m_Border && player->m_Inventory[index].ClientTemplate()) {
            ShowWorn(*view, player->m_Inventory[index], index);
        } else {
            // Clean is given the entry, counted from 0, and not the slot number, just as in
            // ResetEquipments.
            view->Clean(slot - Item::kFirstEquipmentSlot);
        }
    }
}

void UIEquipmentPlugin::ShowWorn(UIBagSlot& view, const Item& item, int index) {
    view.SetItem(item);
    view.m_InventoryIndex = index;
    // Worn items take no part in drag and drop, neither as its source nor as its target.
    view.m_DragAndDropable->dragable = view.m_DragAndDropable->dropable = false;
    // Index and slot are captured by value, since the item reference need not outlive this call.
    // The listener is set again at each update, so a click uses the index found last.
    view.m_Button->m_OnClick.SetListener(this, [this, index, slot = item.m_Slot] {
        if (const Ref<UIItemInfoVOE> upgrade = FindFirst<UIItemInfoVOE>()) upgrade->Show(index);
        SelectSlot(slot);
    });
}

void UIEquipmentPlugin::UpdateStats() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    ShowStat(m_StatLevel, player->GetLevel(eExperienceType::Normal));
    ShowStat(m_StatAttack, player->GetAttack(player->m_Level));
    ShowStat(m_StatDefense, player->GetDefense(player->m_Level));
    ShowStat(m_StatCrit, player->GetCrit(player->m_Level));
}

void UIEquipmentPlugin::UpdateTitles() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    m_DropDownTitle->ClearOptions();
    // This entry takes position 0, so each title stands one position after its index in the
    // player's list.
    m_DropDownTitle->AddOption(Localised(eClientStrings::NoTitle));
    int chosen = 0;
    for (const Title& title : player->Titles()) {
        // The count is read before the title is added, so it is the position the title is about to
        // take: 1 for the first. If no title matches, the choice stays at 0.
        if (title.m_Id == player->m_CurrentTitle.m_Id) chosen = m_DropDownTitle->OptionCount();
        m_DropDownTitle->AddOption(title.m_TitleString);
    }
    // Set silently, so that filling the list does not pass for a choice made by the player.
    m_DropDownTitle->SetValueSilently(chosen);
}

void UIEquipmentPlugin::ChangeTitle() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    const int chosen = m_DropDownTitle->Value();
    // Takes off the extra first option: position 3 is title 2, and position 0 becomes -1 for no
    // title. That option is also why a position equal to the count is valid. The bound is tested
    // against the current list, which may have changed since the options were filled.
    if (player && chosen >= 0 && chosen <= player->Titles().Count()) player->CmdUpdateCurrentTitle(chosen - 1);
}

void UIEquipmentPlugin::SelectSlot(int slot) {
    // The old mark must go before m_SelectedSlot is overwritten, or its view could no longer be
    // found.
    UnSelectSlot();
    m_SelectedSlot = slot;
    if (const Ref<UIBagSlot> view = ViewOf(slot)) view->m_SelectedIndicator->SetActive(true);
}

void UIEquipmentPlugin::UnSelectSlot() {
    if (const Ref<UIBagSlot> view = ViewOf(m_SelectedSlot)) view->m_SelectedIndicator->SetActive(false);
}

}  // namespace ebrin
