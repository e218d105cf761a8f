/*
 * Shows one catalogue entry as a purchase summary and keeps a copy of it in m_Item, so that the
 * confirmation and the purchase itself still name that entry.
 */
#include "frontend/boutique/UIResumeBuy.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/text/ClientScriptableString.h"
#include "frontend/boutique/UIBoutique.h"
#include "hud/registry/UIUtils.h"

namespace ebrin {

REGISTER_COMPONENT(UIResumeBuy);

void UIResumeBuy::SetEntry(const BoutiqueItem& entry) {
    m_Item = entry;
    m_Title->SetText(entry.m_Name.Localised());
    m_Price->SetText(std::to_string(entry.m_Price));
    m_Desc->SetText(entry.m_Description.Localised());
    m_TCIcon->SetActive(true);
    m_Anim->SetController(BoutiqueItem::GetAnimator(entry.m_Id));
    if (const auto icon = BoutiqueItem::GetIconItem(entry.m_Id)) m_ItemImage->SetSprite(icon);
}

// Closes the confirmation as well: Show only switches the window, so a question left open would
// come back beside the next entry.
void UIResumeBuy::Hide() {
    CancelBuy();
    Object().SetActive(false);
}

void UIResumeBuy::OpenConfirmation() {
    m_PanelTwoAnswers->SetActive(true);
    m_TextConfirm->SetText(Localised(eClientStrings::ConfirmPurchase) + m_Item.m_Name.Localised() + " ?");
}

void UIResumeBuy::FinalBuy() {
    UIUtils::m_UIBoutique->Buy(m_Item.m_Id, false);
    m_PanelTwoAnswers->SetActive(false);
}

}  // namespace ebrin
