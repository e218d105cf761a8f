#pragma once

#include "engine/scene/Component.h"
#include "foundation/records/BoutiqueItem.h"

namespace ebrin {

class Animator;
class Image;
class Text;

/// The boutique's purchase summary, and its confirmation. It switches its own object.
class UIResumeBuy : public Component {
public:
    COMPONENT(UIResumeBuy, Component, m_Title, m_Price, m_Desc, m_ItemImage, m_Anim, m_TCIcon, m_PanelTwoAnswers,
              m_TextConfirm)
    HANDLERS(Show, Hide, OpenConfirmation, FinalBuy, CancelBuy)

    /// An entry without an icon leaves the picture as it was.
    void SetEntry(const BoutiqueItem& entry);
    void Show() { Object().SetActive(true); }
    void Hide();

    void OpenConfirmation();
    /// The server checks the balance.
    void FinalBuy();
    void CancelBuy() { m_PanelTwoAnswers->SetActive(false); }

private:
    Ref<Text> m_Title;
    Ref<Text> m_Price;
    Ref<Text> m_Desc;
    Ref<Image> m_ItemImage;
    Ref<Animator> m_Anim;
    Ref<SceneObject> m_TCIcon;
    Ref<SceneObject> m_PanelTwoAnswers;
    Ref<Text> m_TextConfirm;

    BoutiqueItem m_Item;
};

}  // namespace ebrin
