#pragma once

#include "foundation/text/ClientStringKeys.h"
#include "frontend/hairdresser/CustomisationElements.h"
#include "frontend/hairdresser/PurchasePopup.h"

namespace ebrin {

class Text;

/// Tells how a purchase of choices went.
class UIBuyedFeedback : public PurchasePopup {
public:
    COMPONENT(UIBuyedFeedback, PurchasePopup, m_LockedIcon, m_UnlockedIcon, m_AppearenceList, m_Title, m_FeedbackMsg)

    void SetDataAndShow(const Choices& choices, bool success, eClientStrings failure);

private:
    Ref<SceneObject> m_LockedIcon;
    Ref<SceneObject> m_UnlockedIcon;
    /// Each row holds an image, and then a lock over it.
    Ref<SceneObject> m_AppearenceList;
    Ref<Text> m_Title;
    Ref<Text> m_FeedbackMsg;
};

}  // namespace ebrin
