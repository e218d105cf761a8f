#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

// Each refreshes all the views of its kind that UIUtilsLinks lists.
namespace UIUtils {

void UpdateUIBagPlugin(std::uint16_t inventorySize);
void UpdateUIDeliveryPlugin();
void UpdateUIEquipmentPlugin();
void UpdateUIEquipmentStats();
void UpdateTitlesPlugin();

}  // namespace UIUtils

/// Hears the server for those views, which are inactive most of the time.
class ItemViews : public Component {
public:
    COMPONENT(ItemViews, Component)

    void OnCreate() override;
};

}  // namespace ebrin
