#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class ICustomisationElement;
class Image;
class Sprite;

/// The button of one choice of appearance.
class UICustomElement : public Component {
public:
    COMPONENT(UICustomElement, Component, m_ActiveBg, m_IconShop, m_DisabledColor, m_EnabledColor, m_Button, m_Image)

    void SetData(const ICustomisationElement& choice);
    void SetAsDefault(const AssetRef<Sprite>& icon);
    void SetSelected(bool selected) { m_ActiveBg->SetActive(selected); }

    Ref<Button> m_Button;
    bool m_IsDefault = false;
    const ICustomisationElement* m_CustomisationElement = nullptr;

private:
    Ref<SceneObject> m_ActiveBg;
    Ref<SceneObject> m_IconShop;
    Color m_DisabledColor = Color::White();
    Color m_EnabledColor = Color::White();
    Ref<Image> m_Image;
};

/// A colour swatch.
class UISwapColorElement : public Component {
public:
    COMPONENT(UISwapColorElement, Component, m_Image, m_ActiveBg, m_InactiveBg)

    void SetData(int swapColorId, int swapColorIndex, const AssetRef<Sprite>& icon);
    void SetSelected(bool selected);

    int m_SwapColorId = 0;
    int m_SwapColorIndex = 0;
    bool m_IsSelected = false;

private:
    Ref<Image> m_Image;
    Ref<SceneObject> m_ActiveBg;
    Ref<SceneObject> m_InactiveBg;
};

}  // namespace ebrin
