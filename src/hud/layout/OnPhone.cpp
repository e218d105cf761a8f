/*
 * Applies a layout's phone settings to its object once, on creation. The active flag is settled on
 * every platform, while anchor, offset, size and scale change only on mobile, and only where
 * given.
 */
#include "hud/layout/OnPhone.h"

#include "engine/platform/Device.h"
#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {

REGISTER_COMPONENT(OnPhone);

namespace {

bool IsShownHere(const std::optional<bool>& onPhone) {
    return !onPhone || *onPhone == Device::IsMobile();
}

}  // namespace

void OnPhone::OnCreate() {
    if (m_Active) Object().SetActive(IsShownHere(m_Active));
    if (!Device::IsMobile()) return;

    UiRect& rect = UiRect::Of(Object());
    if (m_Anchor) rect.SetAnchor(*m_Anchor);
    if (m_Offset) rect.SetOffset(*m_Offset);
    if (m_Size) rect.SetSize(*m_Size);
    if (m_Scale) Object().SetLocalScale(Vec3(*m_Scale));
}

// Climbs to the root and reads the platform flags, not the active state, so an object that is
// merely hidden is not left out.
bool OnPhone::LeavesOut(const SceneObject& object) {
    const Ref<OnPhone> own = object.GetComponent<OnPhone>();
    if (own && !IsShownHere(own->m_Active)) return true;
    const Ref<SceneObject> parent = object.Parent();
    return parent && LeavesOut(*parent);
}

}  // namespace ebrin
