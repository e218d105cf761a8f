#include "hud/layout/OnPhone.h"

#include "engine/platform/Device.h"
#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {

REGISTER_COMPONENT(OnPhone);

void OnPhone::OnCreate() {
    if (m_Active) Object().SetActive(*m_Active == Device::IsMobile());
    if (!Device::IsMobile()) return;

    UiRect& rect = UiRect::Of(Object());
    if (m_Anchor) rect.SetAnchor(*m_Anchor);
    if (m_Offset) rect.SetOffset(*m_Offset);
    if (m_Size) rect.SetSize(*m_Size);
    if (m_Scale) Object().SetLocalScale(Vec3(*m_Scale));
}

}  // namespace ebrin
