/*
 * After a delay, lowers the text's alpha a little in each frame at a rate fixed at the start.
 */
#include "appearance/components/TextMeshFadeAlpha.h"

#include "engine/render/world/WorldText.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(TextMeshFadeAlpha);

void TextMeshFadeAlpha::OnStart() {
    // Dividing the starting alpha makes the fade last the same for any text: 0.5 over 2 seconds
    // loses 0.25 a second.
    perSecond = Object().GetComponent<WorldText>()->GetColor().a / duration;
    startTime = Time::Now() + delay;
}

void TextMeshFadeAlpha::OnUpdate() {
    if (Time::Now() < startTime) return;
    const Ref<WorldText> text = Object().GetComponent<WorldText>();
    text->SetColor(text->GetColor().WithAlpha(text->GetColor().a - perSecond * Time::Delta()));
}

}  // namespace ebrin
