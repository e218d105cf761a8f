#pragma once

#include "engine/scene/Component.h"
#include "foundation/records/BoutiqueItem.h"

namespace ebrin {

class Animator;
class Button;
class Image;
class Text;
class UIBoutique;

/// Shows the icon of a boutique entry, and plays its preview if it has one.
void ShowBoutiqueVisual(std::uint32_t id, Image& image, Animator& animator);

/// One entry of the boutique. A scene may give it only an id: it then takes the rest from the catalogue.
class UISlotBoutique : public Component {
public:
    COMPONENT(UISlotBoutique, Component, m_Boutique, m_Item, m_Button, m_ItemName, m_Price, m_Image, m_Anim, m_PriceGO,
              m_TypeSlot, m_TypeSlotName, m_Sold)
    HANDLERS(Buy)

    void Fill(UIBoutique& boutique, const BoutiqueItem& entry);
    /// Takes the price off, and makes a click open the toys' page.
    void LeadToToys();
    /// Opens the purchase summary.
    void Buy();

    void OnStart() override;

private:
    void ShowBadge();

    OptionalRef<UIBoutique> m_Boutique;
    BoutiqueItem m_Item;
    Ref<Button> m_Button;
    Ref<Text> m_ItemName;
    Ref<Text> m_Price;
    Ref<Image> m_Image;
    Ref<Animator> m_Anim;
    Ref<SceneObject> m_PriceGO;
    OptionalRef<Image> m_TypeSlot;
    OptionalRef<Text> m_TypeSlotName;
    /// Its parent is the whole tag.
    OptionalRef<Text> m_Sold;
};

}  // namespace ebrin
