/*
 * Switches the shop between its pages and lays out their entries. OpenPage sets panels and tab
 * buttons and clears the old rows; ShowCategory then has BuildRows fill the new page from m_Items.
 * Rows exist for the open page alone, and scrolling just changes which of them are active.
 */
#include "engine/core/Log.h"
#include "engine/ui/layout/UiRect.h"
#include "frontend/boutique/UIBoutique.h"
#include "frontend/boutique/UISlotBoutique.h"

namespace ebrin {
namespace {

constexpr std::size_t kHomeSlots = 2;
constexpr std::size_t kSlotsInRow = 3;
constexpr int kRowsInView = 2;

// The pointers lead into the catalogue and hold only until that vector is changed or replaced.
template <class Predicate>
std::vector<const BoutiqueItem*> EntriesWhere(const std::vector<BoutiqueItem>& catalogue, Predicate matches) {
    std::vector<const BoutiqueItem*> entries;
    for (const BoutiqueItem& entry : catalogue) {
        if (matches(entry)) entries.push_back(&entry);
    }
    return entries;
}

}  // namespace

// The toys page has no tab of its own, which is why OpenPage handles its panel separately.
std::array<UIBoutique::Tab, 6> UIBoutique::Tabs() const {
    return {{{m_Accueil, m_AccueilActivated, m_PanelAccueil},
             {m_Apparence, m_ApparenceActivated, m_PanelApparence},
             {m_Utilitaires, m_UtilitairesActivated, m_PanelUtilitaires},
             {m_Montures, m_MonturesActivated, m_PanelMontures},
             {m_Consommables, m_ConsommablesActivated, m_PanelConsommables},
             {m_Pets, m_PetsActivated, m_PanelPets}}};
}

void UIBoutique::OpenPage(const Ref<SceneObject>& panel) {
    CloseResumeScreen();
    for (const Tab& tab : Tabs()) {
        // For the toys panel no tab matches, so all six panels close and every tab shows its
        // inactive button.
        const bool isOpen = tab.m_Panel == panel;
        tab.m_Button->SetActive(!isOpen);
        tab.m_ActiveButton->SetActive(isOpen);
        tab.m_Panel->SetActive(isOpen);
    }
    m_StarterPack->SetActive(false);

    const bool isHome = panel == m_PanelAccueil;
    const bool isToys = panel == m_PanelToys;
    m_PanelToys->SetActive(isToys);
    // Must run before the next line, because the home page reads whether the toys pass was still
    // active: coming from the toys shows this pass, coming from another page hides it.
    m_PanelTC_Pass->SetActive(isHome ? m_PanelTC_Pass_Toys->IsActive() : !isToys);
    m_PanelTC_Pass_Toys->SetActive(isToys);

    // Empties m_Rows before the first row is destroyed, so the list never holds a destroyed one.
    for (const Ref<SceneObject>& row : std::exchange(m_Rows, {})) ebrin::Destroy(row);
    // Null stands for the home page, which has no rows and so no scroll arrows.
    m_CurrentRect = isHome ? nullptr : panel;
}

void UIBoutique::ShowAccueil() {
    OpenPage(m_PanelAccueil);
}

void UIBoutique::ShowCategory(const Ref<SceneObject>& panel, eTypeItemBoutique type, bool toys) {
    // A second click on the open page would otherwise rebuild its rows and scroll back to the top.
    if (m_CurrentRect == panel) return;
    OpenPage(panel);
    BuildRows(type, toys);
}

void UIBoutique::ShowToys() {
    // The type plays no part here, since with toys set BuildRows takes the toys and nothing else.
    ShowCategory(m_PanelToys, eTypeItemBoutique::MAX, true);
}

void UIBoutique::ShowStarterPack() {
    m_PanelAccueil->SetActive(false);
    m_StarterPack->SetActive(true);
}

void UIBoutique::OnBackFromStarterPack() {
    m_StarterPack->SetActive(false);
    m_PanelAccueil->SetActive(true);
}

void UIBoutique::FillHomeSlots() {
    // Fills the home page only with exactly two slots and two featured entries; any other number
    // leaves the slots as they were.
    if (m_AccueilSlots.size() != kHomeSlots) return;
    const auto featured = EntriesWhere(m_Items, [](const BoutiqueItem& entry) { return entry.m_IsAccueil == 1; });
    if (featured.size() != kHomeSlots) return Log::Warning("Error TovraWork");
    for (std::size_t i = 0; i < kHomeSlots; ++i) m_AccueilSlots[i]->Fill(*this, *featured[i]);
}

void UIBoutique::BuildRows(eTypeItemBoutique type, bool toys) {
    const auto entries = EntriesWhere(m_Items, [&](const BoutiqueItem& entry) {
        // A toy appears on the toys page alone, whatever its type says.
        return entry.m_IsToy == 1 ? toys : !toys && entry.m_TypeItem == type;
    });
    for (std::size_t first = 0; first < entries.size(); first += kSlotsInRow) {
        m_Rows.push_back(Instantiate(m_RowPrefab, m_CurrentRect));
        for (std::size_t i = first; i < first + kSlotsInRow; ++i) {
            const Ref<UISlotBoutique> slot = Instantiate(m_SlotPrefab, m_Rows.back());
            // Each row gets all three slots, and those past the last entry are switched off: seven
            // entries make three rows, the last with two inactive slots.
            slot->Object().SetActive(i < entries.size());
            if (i >= entries.size()) continue;
            slot->Fill(*this, *entries[i]);
            // Compares the English name, so the link to the toys works in every client language.
            if (entries[i]->m_Name.GetStringForLocal(Local::EN) == "Toys") slot->LeadToToys();
        }
    }
    m_CurrentHorizontal = 0;
    ShowRows();
}

void UIBoutique::ShowRows() {
    for (int row = 0; row < std::ssize(m_Rows); ++row) {
        // Two rows are active at a time: with m_CurrentHorizontal at 1 they are rows 1 and 2.
        m_Rows[row]->SetActive(row >= m_CurrentHorizontal && row < m_CurrentHorizontal + kRowsInView);
    }
    if (m_CurrentRect) UiRect::Of(*m_CurrentRect).RebuildLayout();
}

bool UIBoutique::CanScrollDown() const {
    // False once the last row is in view: with four rows, scrolling stops at 2.
    return m_CurrentHorizontal + kRowsInView < std::ssize(m_Rows);
}

void UIBoutique::ScrollUp() {
    if (m_CurrentHorizontal > 0) --m_CurrentHorizontal;
    ShowRows();
}

void UIBoutique::ScrollDown() {
    if (CanScrollDown()) ++m_CurrentHorizontal;
    ShowRows();
}

}  // namespace ebrin
