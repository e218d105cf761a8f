/*
 * Counts taps over the life of the component, with no time limit between them, and activates a
 * list of objects.
 */
#include "devtools/panels/UIDeveloperMode.h"

#include "engine/scene/Register.h"

namespace ebrin {
namespace {

constexpr int kTapsToReveal = 5;

}  // namespace

REGISTER_COMPONENT(UIDeveloperMode);

void UIDeveloperMode::Tap() {
    if (++m_CountTap < kTapsToReveal) return;
    for (const Ref<SceneObject>& object : m_Gobs) object->SetActive(true);
}

}  // namespace ebrin
