/*
 * Turns the server's honor reward call into a short popup: the amount is written first, then the
 * panel opens, and a delayed call closes it after m_TimeToHide.
 */
#include "hud/notices/UIHonorPopUp.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "net/contract/PlayerCalls.h"

namespace ebrin {

REGISTER_COMPONENT(UIHonorPopUp);

void UIHonorPopUp::OnCreate() {
    Listen(&PlayerCalls::TargetHonorReward, this, &UIHonorPopUp::Show);
}

void UIHonorPopUp::Show(std::uint32_t amount) {
    m_Amount->SetText(std::to_string(amount));
    m_Panel->SetActive(true);
    CallAfter(m_TimeToHide, [this] { m_Panel->SetActive(false); });
}

}  // namespace ebrin
