/*
 * Connects two server calls to the tutorial variants in the scene. Launch picks a variant by
 * device and activates its object, while Resume looks for one that is already active and sends it
 * the name of a step as a message.
 */
#include "tutorial/launch/TutorialLauncher.h"

#include "engine/platform/Device.h"
#include "engine/scene/Register.h"
#include "hud/registry/UIUtils.h"
#include "hud/registry/UIUtilsLinks.h"
#include "net/contract/PlayerCalls.h"

namespace ebrin {
namespace {

/// Either variant, which need not be built into the scene.
SceneObject* ObjectOf(const AnyRef& tutorial) {
    return tutorial ? &static_cast<Component*>(tutorial.Target())->Object() : nullptr;
}

// A tutorial under an inactive parent does not count as running.
bool IsRunning(const SceneObject* tutorial) {
    return tutorial && tutorial->IsActiveInHierarchy();
}

}  // namespace

REGISTER_COMPONENT(TutorialLauncher);

void TutorialLauncher::OnCreate() {
    Listen(&PlayerCalls::TargetLaunchTutorialNewPlayer, this, &TutorialLauncher::Launch);
    Listen(&PlayerCalls::TargetTutoStep, this, &TutorialLauncher::Resume);
}

void TutorialLauncher::Launch() {
    const auto links = UIUtils::m_UtilsLinks;
    if (!links) return;
    // The explicit AnyRef gives both branches one type, since the variants are different
    // components.
    SceneObject* tutorial = ObjectOf(Device::IsMobile() ? AnyRef(links->m_TutoNewPlayer) : links->m_TutoNewPlayerPC);
    if (tutorial) tutorial->SetActive(true);
}

void TutorialLauncher::Resume(std::int32_t step) {
    const char* resumePoint = step == 0 ? "Step21" : step == 1 ? "Step34" : nullptr;
    const auto links = UIUtils::m_UtilsLinks;
    if (!resumePoint || !links) return;
    // The touch one first, as both variants name their resume points alike.
    for (const AnyRef& variant : {AnyRef(links->m_TutoNewPlayer), AnyRef(links->m_TutoNewPlayerPC)}) {
        // The loop ends at the first active variant, so at most one receives the message.
        if (SceneObject* tutorial = ObjectOf(variant); IsRunning(tutorial)) return tutorial->SendMessage(resumePoint);
    }
}

}  // namespace ebrin
