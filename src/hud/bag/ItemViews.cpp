/*
 * Passes refresh requests on to the views that m_UtilsLinks lists, through one template that calls
 * a given method on every view of a list. From its creation on, ItemViews turns two notices of
 * Player and one signal of WorldNotices into such calls.
 */
#include "hud/bag/ItemViews.h"

#include "engine/scene/Register.h"
#include "hud/bag/UIBagPlugin.h"
#include "hud/bag/UIDeliveryPlugin.h"
#include "hud/equipment/UIEquipmentPlugin.h"
#include "hud/registry/UIUtils.h"
#include "hud/registry/UIUtilsLinks.h"
#include "world/WorldNotices.h"
#include "world/player/Player.h"

namespace ebrin {
namespace UIUtils {
namespace {

// Args is deduced both from the method and from the values passed, so the two must match exactly:
// an int for the std::uint16_t of UpdateBag would not compile.
template <class View, class... Args>
void UpdateEach(std::vector<Link<View>> UIUtilsLinks::*views, void (View::*update)(Args...), Args... args) {
    // A request that comes before the links exist is dropped, not kept for later.
    if (!m_UtilsLinks) return;
    for (const Link<View>& view : (*m_UtilsLinks).*views) ((*view).*update)(args...);
}

}  // namespace

void UpdateUIBagPlugin(std::uint16_t inventorySize) {
    UpdateEach(&UIUtilsLinks::m_UIBagPlugins, &UIBagPlugin::UpdateBag, inventorySize);
}

void UpdateUIDeliveryPlugin() {
    UpdateEach(&UIUtilsLinks::m_UIDeliveryPlugin, &UIDeliveryPlugin::UpdateDelivery);
}

void UpdateUIEquipmentPlugin() {
    UpdateEach(&UIUtilsLinks::m_UIEquipmentPlugins, &UIEquipmentPlugin::UpdateEquipment);
}

void UpdateUIEquipmentStats() {
    UpdateEach(&UIUtilsLinks::m_UIEquipmentPlugins, &UIEquipmentPlugin::UpdateStats);
}

void UpdateTitlesPlugin() {
    UpdateEach(&UIUtilsLinks::m_UIEquipmentPlugins, &UIEquipmentPlugin::UpdateTitles);
}

}  // namespace UIUtils

REGISTER_COMPONENT(ItemViews);

void ItemViews::OnCreate() {
    Listen(&Player::TargetUpdateBagSize, this, [](std::uint16_t size) { UIUtils::UpdateUIBagPlugin(size); });
    // The characteristics themselves are not handed on; the views are only told to update.
    Listen(&Player::TargetCaracteristicsSync, this, [](const Caracteristics&) { UIUtils::UpdateUIEquipmentStats(); });
    WorldNotices::m_TitleChanged.Connect(this, [] { UIUtils::UpdateTitlesPlugin(); });
}

}  // namespace ebrin
