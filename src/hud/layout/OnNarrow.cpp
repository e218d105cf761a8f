#include "hud/layout/OnNarrow.h"

#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {

REGISTER_COMPONENT(OnNarrow);

void OnNarrow::OnCreate() {
    m_WideOffset = UiRect::Of(Object()).Offset();
}

void OnNarrow::OnLateUpdate() {
    const bool narrow = UiRect::Of(*Object().Parent()).Size().x < m_Below;
    if (narrow == m_Narrow) return;
    m_Narrow = narrow;
    UiRect::Of(Object()).SetOffset(narrow ? m_Offset : m_WideOffset);
}

}  // namespace ebrin
