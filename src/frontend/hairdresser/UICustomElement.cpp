#include "frontend/hairdresser/UICustomElement.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "frontend/hairdresser/CustomisationElements.h"

namespace ebrin {

REGISTER_COMPONENT(UICustomElement);
REGISTER_COMPONENT(UISwapColorElement);

void UICustomElement::SetData(const ICustomisationElement& choice) {
    m_IsDefault = false;
    m_Image->SetSprite(choice.GetSpriteIcon());
    m_Image->SetColor(choice.IsEnable() ? m_EnabledColor : m_DisabledColor);
    m_IconShop->SetActive(!choice.IsEnable());
    m_CustomisationElement = &choice;
}

void UICustomElement::SetAsDefault(const AssetRef<Sprite>& icon) {
    m_IsDefault = true;
    m_Image->SetSprite(icon);
    m_IconShop->SetActive(false);
}

void UISwapColorElement::SetData(int swapColorId, int swapColorIndex, const AssetRef<Sprite>& icon) {
    m_SwapColorId = swapColorId;
    m_SwapColorIndex = swapColorIndex;
    m_Image->SetSprite(icon);
}

void UISwapColorElement::SetSelected(bool selected) {
    m_IsSelected = selected;
    m_ActiveBg->SetActive(selected);
    m_InactiveBg->SetActive(!selected);
}

}  // namespace ebrin
