/*
 * These components copy a name, a text or a position from a source in each frame and keep no state
 * between frames. While the source is missing, what was last copied stays.
 */
#include "appearance/components/Copiers.h"

#include "engine/render/world/WorldText.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UITextCopyName);
REGISTER_COMPONENT(TextMeshCopyText);
REGISTER_COMPONENT(CopyPosition);
REGISTER_COMPONENT(FollowLocalPlayer);

void UITextCopyName::OnUpdate() {
    if (source) Object().GetComponent<Text>()->SetText(source->Name());
}

void TextMeshCopyText::OnUpdate() {
    if (source) Object().GetComponent<WorldText>()->SetText(source->GetText());
}

void CopyPosition::OnUpdate() {
    // The mask takes the target's value where an axis is chosen and keeps its own elsewhere: with
    // only x set, (1, 2, 3) following (7, 8, 9) becomes (7, 2, 3).
    if (target) Object().SetPosition(glm::mix(Object().Position(), target->Position(), glm::bvec3(x, y, z)));
}

void FollowLocalPlayer::OnLateUpdate() {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) Object().SetPosition(player->Position());
}

}  // namespace ebrin
