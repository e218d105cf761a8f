/*
 * Declares the equipment panel and the entries that hold its slot views. OnEnable brings the panel
 * to a clean state and OnUpdate keeps it current. The slot views, stat texts, name and experience
 * bar may be left unset, while the title dropdown is used without a test.
 */
#pragma once

#include <vector>

#include "hud/slots/UIBagSlot.h"

namespace ebrin {

class Dropdown;

// The entry's position in m_EquipmentSlots decides which slot it shows.
struct EquipmentSlotInfo {
    eEquipmentIndex m_IndexCategory = eEquipmentIndex::None;
    OptionalRef<UIBagSlot> m_EquipmentSlot;
    FIELDS(EquipmentSlotInfo, m_IndexCategory, m_EquipmentSlot)
};

/// What the local player wears, its stats and its title. Slots are known by the slot numbers of items.
class UIEquipmentPlugin : public Component {
public:
    COMPONENT(UIEquipmentPlugin, Component, m_EquipmentSlots, m_StatLevel, m_StatAttack, m_StatDefense, m_StatCrit,
              m_PlayerName, m_DropDownTitle, m_ExperenceBar)
    HANDLERS(ChangeTitle)

    void Show() { Object().SetActive(true); }
    void Hide();

    // This and the next two methods do nothing while there is no local player.
    void UpdateEquipment();
    void UpdateStats();
    void UpdateTitles();
    void ChangeTitle();
    void SelectSlot(int slot);
    void UnSelectSlot();
    void ResetEquipments();

    void OnEnable() override;
    void OnUpdate() override;

    /// From Item::kFirstEquipmentSlot on.
    std::vector<EquipmentSlotInfo> m_EquipmentSlots;

private:
    Ref<UIBagSlot> ViewOf(int slot) const;
    void ShowWorn(UIBagSlot& view, const Item& item, int index);

    OptionalRef<Text> m_StatLevel;
    OptionalRef<Text> m_StatAttack;
    OptionalRef<Text> m_StatDefense;
    OptionalRef<Text> m_StatCrit;
    OptionalRef<Text> m_PlayerName;
    Ref<Dropdown> m_DropDownTitle;
    OptionalRef<Image> m_ExperenceBar;

    // A slot number like those of items, not a position in m_EquipmentSlots. UnSelectSlot takes
    // off the mark but keeps this number.
    std::int32_t m_SelectedSlot = -1;
};

}  // namespace ebrin
