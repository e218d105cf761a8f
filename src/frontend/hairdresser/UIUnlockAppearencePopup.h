#pragma once

#include "frontend/hairdresser/CustomisationElements.h"
#include "frontend/hairdresser/PurchasePopup.h"

namespace ebrin {

class Button;
class Image;
class Text;

/// Offers to buy the locked choices that the preview wears. It stays open until the lobby answers.
class UIUnlockAppearencePopup : public PurchasePopup {
public:
    COMPONENT(UIUnlockAppearencePopup, PurchasePopup, m_TovraCoinDescription, m_TovraCoinAmountUnlock,
              m_TovraCoinAmount, m_UnlockOrBuyButton, m_UnlockButtonText, m_FaceToUnlock, m_HairToUnlock,
              m_SwapColorToUnlock, m_UnlockFaceSprite, m_UnlockHairSprite, m_UnlockSwapColorSprite)

    void SetDataAndShow(const LockedAppearences& locked, std::int64_t balance);

private:
    Ref<Text> m_TovraCoinDescription;
    Ref<Text> m_TovraCoinAmountUnlock;
    Ref<Text> m_TovraCoinAmount;
    Ref<Button> m_UnlockOrBuyButton;
    Ref<Text> m_UnlockButtonText;
    Ref<SceneObject> m_FaceToUnlock;
    Ref<SceneObject> m_HairToUnlock;
    Ref<SceneObject> m_SwapColorToUnlock;
    Ref<Image> m_UnlockFaceSprite;
    Ref<Image> m_UnlockHairSprite;
    Ref<Image> m_UnlockSwapColorSprite;
};

}  // namespace ebrin
