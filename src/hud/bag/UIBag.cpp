/*
 * Opens and closes the window and switches it between the bag and delivery tabs. Opening lands on
 * the bag tab, and both tab requests go through ShowTab, which shows one plugin and hides the
 * other. Every part is checked before use, so a layout may leave out what it does not need.
 */
#include "hud/bag/UIBag.h"

#include "engine/scene/Register.h"
#include "hud/bag/UIBagPlugin.h"
#include "hud/bag/UIDeliveryPlugin.h"
#include "hud/equipment/UIEquipmentPlugin.h"
#include "hud/itembar/UIItembar.h"
#include "hud/itembar/UIOpenItemBar.h"
#include "hud/items/UIHoverItemDetails.h"
#include "hud/items/UIItemAction.h"
#include "hud/items/UIItemInformation.h"
#include "hud/layout/OptionalParts.h"
#include "hud/registry/UIUtils.h"

namespace ebrin {

REGISTER_COMPONENT(UIBag);

Signal<> UIBag::m_OnDeliveryShown;

void UIBag::Show() {
    Object().SetActive(true);
    if (m_ItemBar) m_ItemBar->EnableDragandDrop();
    ShowBag();
}

void UIBag::ShowBag() {
    ShowTab(false);
}

void UIBag::ShowDelivery() {
    ShowTab(true);
    // Comes after the switch, so listeners find the delivery tab already up. It is sent again if
    // that tab is asked for twice.
    m_OnDeliveryShown.Emit();
}

void UIBag::ShowTab(bool isDelivery) {
    if (m_BagPlugin) isDelivery ? m_BagPlugin->Hide() : m_BagPlugin->Show();
    if (m_DeliveryPlugin) isDelivery ? m_DeliveryPlugin->Show() : m_DeliveryPlugin->Hide();
    ShowIfPresent(m_BagTabMark, !isDelivery);
    ShowIfPresent(m_DeliveryTabMark, isDelivery);
    if (UIUtils::m_UIItemAction) UIUtils::m_UIItemAction->Hide();
}

void UIBag::HideItemDetails() {
    if (m_BagPlugin && m_BagPlugin->m_UIItemInformationCache) m_BagPlugin->m_UIItemInformationCache->CloseButton();
}

void UIBag::Hide() {
    HideItemDetails();
    for (const auto& details : {UIUtils::m_UIHoverItemDetails, UIUtils::m_UIClickItemDetails}) {
        if (details) details->Hide();
    }
    if (UIUtils::m_UIItemAction) UIUtils::m_UIItemAction->Hide();
    // IsShown reads the object's active state, so this has to come before the object is switched
    // off below. The check also keeps a second Hide from giving the bar back again.
    if (m_UIOpenItemBar && IsShown()) m_UIOpenItemBar->GiveBack();
    Object().SetActive(false);
}

}  // namespace ebrin
