/*
 * Groups the references that trade, recap and pass layouts are made of; these types add no
 * behaviour of their own. The COMPONENT line of each type names the layout parts it holds, so a
 * new part has to be added to the field list and to that line.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/records/BoutiqueItem.h"

// Views that only name the parts of a layout.

namespace ebrin {

class Button;
class Image;
class Text;

class UIPlayerTradingSlot : public Component {
public:
    COMPONENT(UIPlayerTradingSlot, Component, m_Button, m_Image, m_AmountText)

    Ref<Button> m_Button;
    Ref<Image> m_Image;
    Ref<Text> m_AmountText;
};

class UIPlayerTrading : public Component {
public:
    COMPONENT(UIPlayerTrading, Component, m_Panel, m_OwnSlots, m_PartnerSlots)

    Ref<SceneObject> m_Panel;
    std::vector<Ref<UIPlayerTradingSlot>> m_OwnSlots;
    std::vector<Ref<UIPlayerTradingSlot>> m_PartnerSlots;
};

class UIMenuPlayerTrading : public Component {
public:
    COMPONENT(UIMenuPlayerTrading, Component, m_Panel)

    Ref<SceneObject> m_Panel;
};

class UIPlayerRecapElem : public Component {
public:
    COMPONENT(UIPlayerRecapElem, Component, m_PlayerName)

    Ref<Text> m_PlayerName;
};

class UIAdventurePassItem : public Component {
public:
    COMPONENT(UIAdventurePassItem, Component, m_Backgrounds, m_ItemImage, m_PositionText)

    std::vector<Ref<SceneObject>> m_Backgrounds;
    Ref<Image> m_ItemImage;
    Ref<Text> m_PositionText;
    // Left out of the COMPONENT list, unlike the fields above: it is a record to show, not a part
    // of the layout.
    BoutiqueItem m_BoutiqueItem;
};

}  // namespace ebrin
