#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "hud/menu/IFullMenuInterface.h"

namespace ebrin {

class UIBagPlugin;
class UIDeliveryPlugin;
class UIEquipmentPlugin;
class UIItembar;
class UIOpenItemBar;

/// The shell of the bag window, and that of the equipment window. It switches its own object.
class UIBag : public Component, public IFullMenuInterface {
public:
    COMPONENT(UIBag, Component, m_BagPlugin, m_DeliveryPlugin, m_EquipmentPlugin, m_ItemBar, m_UIOpenItemBar,
              m_BagTabMark, m_DeliveryTabMark)
    HANDLERS(Show, Hide, ShowBag, ShowDelivery)

    /// The boutique closes its last screens then.
    static Signal<> m_OnDeliveryShown;

    void Show() override;
    void Hide() override;
    bool IsShown() const override { return Object().IsActive(); }
    void ShowBag();
    void ShowDelivery();
    /// Those of the bag tab.
    void HideItemDetails();

    OptionalRef<UIBagPlugin> m_BagPlugin;
    OptionalRef<UIDeliveryPlugin> m_DeliveryPlugin;
    OptionalRef<UIEquipmentPlugin> m_EquipmentPlugin;

private:
    void ShowTab(bool isDelivery);

    OptionalRef<UIItembar> m_ItemBar;
    OptionalRef<UIOpenItemBar> m_UIOpenItemBar;
    OptionalRef<SceneObject> m_BagTabMark;
    OptionalRef<SceneObject> m_DeliveryTabMark;
};

}  // namespace ebrin
