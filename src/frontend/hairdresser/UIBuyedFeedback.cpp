#include "frontend/hairdresser/UIBuyedFeedback.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/text/ClientScriptableString.h"

namespace ebrin {

REGISTER_COMPONENT(UIBuyedFeedback);

void UIBuyedFeedback::SetDataAndShow(const Choices& choices, bool success, eClientStrings failure) {
    Show();
    m_LockedIcon->SetActive(!success);
    m_UnlockedIcon->SetActive(success);
    m_Title->SetText(Localised(success ? eClientStrings::BuySuccessTitle : eClientStrings::BuyErrorTitle));
    m_FeedbackMsg->SetText(Localised(success ? eClientStrings::BuySuccessFeedback : failure));

    for (int i = 0; i < m_AppearenceList->ChildCount(); ++i) {
        SceneObject& row = *m_AppearenceList->Child(i);
        row.SetActive(i < std::ssize(choices));
        if (!row.IsActive()) continue;
        row.Child(0)->GetComponent<Image>()->SetSprite(choices[static_cast<std::size_t>(i)]->GetSpriteIcon());
        row.Child(1)->SetActive(!success);
    }
}

}  // namespace ebrin
