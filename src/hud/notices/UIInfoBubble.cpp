/*
 * Builds one bubble per notice and lets each run its own fade. The server's call arrives with the
 * type as a plain byte, which is cast and passed to AddInfoBubble; that fills a new copy of the
 * prefab and starts a routine that ends by destroying it.
 */
#include "hud/notices/UIInfoBubble.h"

#include "engine/scene/Register.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "hud/notices/UIInfoBubbleElement.h"
#include "net/contract/PlayerCalls.h"

namespace ebrin {

REGISTER_COMPONENT(UIInfoBubble);

void UIInfoBubble::OnCreate() {
    Listen(&PlayerCalls::TargetInfoBubble, this,
           [this](std::uint8_t type, const std::string& title, const std::string& text) {
               AddInfoBubble(static_cast<eInfoBubbleType>(type), title, text);
           });
}

void UIInfoBubble::AddInfoBubble(eInfoBubbleType type, const std::string& title, const std::string& text) {
    const Ref<UIInfoBubbleElement> bubble = Instantiate(m_Prefab, m_Content);
    bubble->SetContent(type, title, text);
    StartRoutine(FadeOut(bubble));
}

// Takes the reference by value, so that the routine holds its own after AddInfoBubble has
// returned.
Routine UIInfoBubble::FadeOut(Ref<UIInfoBubbleElement> bubble) {
    co_await Seconds{m_FadeBegin};
    // With the defaults, 1 / 0.1 gives 10 steps: alpha goes from 1 at tick 0 to 0.1 at tick 9, and
    // the bubble is gone about 5 seconds after it came. A tick time of zero or less gives 0 steps,
    // so the loop with its division is skipped and the bubble goes right after m_FadeBegin.
    const float ticks = m_FadeTickTimer > 0 ? m_FadeTimer / m_FadeTickTimer : 0;
    for (int tick = 0; tick < ticks; ++tick) {
        co_await Seconds{m_FadeTickTimer};
        bubble->m_CanvasGroup->m_Alpha = 1 - tick / ticks;
    }
    bubble->Object().Destroy();
}

}  // namespace ebrin
