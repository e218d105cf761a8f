/*
 * Draws one shop entry in a slot and chooses its badge by the kind of entry. Fill copies the entry
 * and makes a click call Buy; LeadToToys, called after it, gives the click another target. A slot
 * to which the scene gave only an id completes itself in OnStart from the catalogue. Buy hands the
 * entry to the summary window that the boutique's slots share.
 */
#include "frontend/boutique/UISlotBoutique.h"

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/text/ClientScriptableString.h"
#include "frontend/boutique/UIBoutique.h"
#include "frontend/boutique/UIResumeBuy.h"

namespace ebrin {
namespace {

/// Hidden when it has no text.
struct Badge {
    std::string m_Text;
    AssetRef<Sprite> m_Picture;
};

Badge BadgeOfVisual(eVisual visual, const UIBoutique& boutique) {
    switch (visual) {
        case eVisual::Weapon: return {Localised(eClientStrings::VisuelArme), boutique.m_Weapon};
        case eVisual::Stuff: return {Localised(eClientStrings::VisuelArmure), boutique.m_Stuff};
        case eVisual::Chromas: return {Localised(eClientStrings::ChromaArmure), boutique.m_Chroma};
        case eVisual::Other: return {Localised(eClientStrings::ModifAvatar), boutique.m_Other};
        default: return {};
    }
}

Badge BadgeOfDuration(eDuration duration, int minutes, const UIBoutique& boutique) {
    switch (duration) {
        case eDuration::Permanent: return {Localised(eClientStrings::Permanent), boutique.m_Permanent};
        case eDuration::Instant: return {Localised(eClientStrings::Instantaneous), boutique.m_Instant};
        case eDuration::Temporary:
            // The minutes come from the entry's m_Data0: 90 gives the localised label, a line
            // break and "90 mns", while -1 gives an empty badge, which hides the tag.
            if (minutes == -1) return {};
            return {Localised(eClientStrings::Duree) + "\n" + std::to_string(minutes) + " mns", boutique.m_Duration};
        default: return {};
    }
}

/// None for the kinds that keep the scene's own.
std::optional<Badge> BadgeOf(const BoutiqueItem& entry, const UIBoutique& boutique) {
    switch (entry.m_TypeItem) {
        case eTypeItemBoutique::Apparence: return BadgeOfVisual(entry.m_Visual, boutique);
        case eTypeItemBoutique::Consumable:
        case eTypeItemBoutique::Utilitarian: return BadgeOfDuration(entry.m_Duration, entry.m_Data0, boutique);
        case eTypeItemBoutique::Mount:
        // Not the same as nullopt below: an empty badge hides the tag, while nullopt shows it with
        // the picture and text that it already has.
        case eTypeItemBoutique::Pet: return Badge{};
        default: return std::nullopt;
    }
}

}  // namespace

REGISTER_COMPONENT(UISlotBoutique);

void ShowBoutiqueVisual(std::uint32_t id, Image& image, Animator& animator) {
    animator.SetController(BoutiqueItem::GetAnimator(id));
    image.SetSprite(BoutiqueItem::GetIconItem(id));
    image.SetKeepAspect(true);
}

void UISlotBoutique::Fill(UIBoutique& boutique, const BoutiqueItem& entry) {
    m_Boutique = &boutique;
    m_Item = entry;
    ShowBoutiqueVisual(entry.m_Id, *m_Image, *m_Anim);
    m_ItemName->SetText(entry.m_Name.Localised());
    m_Price->SetText(std::to_string(entry.m_Price));
    m_PriceGO->SetActive(true);
    if (m_Sold) m_Sold->Object().Parent()->SetActive(false);
    m_Button->m_OnClick.SetListener(this, [this] { Buy(); });
    ShowBadge();
}

// Needs m_Boutique to be set, by Fill or by the scene, before the click comes. A later Fill shows
// the price again and sets the click back to Buy.
void UISlotBoutique::LeadToToys() {
    m_PriceGO->SetActive(false);
    m_Button->m_OnClick.SetListener(this, [this] { m_Boutique->ShowToys(); });
}

void UISlotBoutique::OnStart() {
    const GossipTextStructList& name = m_Item.m_Name;
    // An English or French name means that the entry is already complete, as after Fill. Only a
    // bare id goes on to the catalogue.
    if (!m_Boutique || !name.GetStringForLocal(Local::EN).empty() || !name.GetStringForLocal(Local::FR).empty()) return;
    const BoutiqueItem* entry = m_Boutique->GetBoutiqueItem(m_Item.m_Id);
    if (!entry) return;
    m_Item = *entry;
    m_Price->SetText(std::to_string(entry->m_Price));
    ShowBadge();
}

void UISlotBoutique::ShowBadge() {
    if (!m_TypeSlot || !m_TypeSlotName) return;
    const std::optional<Badge> badge = BadgeOf(m_Item, *m_Boutique);
    m_TypeSlot->Object().SetActive(!badge || !badge->m_Text.empty());
    if (!badge) return;
    m_TypeSlot->SetSprite(badge->m_Picture);
    m_TypeSlotName->SetText(badge->m_Text);
}

void UISlotBoutique::Buy() {
    // Looked up by id instead of using m_Item, so that the summary shows what the catalogue holds
    // now. An id that it lacks makes the click do nothing.
    const BoutiqueItem* entry = m_Boutique ? m_Boutique->GetBoutiqueItem(m_Item.m_Id) : nullptr;
    if (!entry) return;
    m_Boutique->m_FinalScreen->SetEntry(*entry);
    m_Boutique->m_FinalScreen->Show();
}

}  // namespace ebrin
