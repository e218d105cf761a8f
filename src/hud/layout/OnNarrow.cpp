#include "hud/layout/OnNarrow.h"

#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {

REGISTER_COMPONENT(OnNarrow);

void OnNarrow::OnCreate() {
    m_WideOffset = UiRect::Of(Object()).Offset();
    // Right after the layout, before the frame is drawn: a side window that a message opens moves nothing a frame late.
    UiRect::Of(*Object().Parent()).m_OnResized.Connect(this, &OnNarrow::Fit);
    Fit();
}

void OnNarrow::Fit() {
    const bool narrow = UiRect::Of(*Object().Parent()).Size().x < m_Below;
    if (narrow == m_Narrow) return;
    m_Narrow = narrow;
    UiRect::Of(Object()).SetOffset(narrow ? m_Offset : m_WideOffset);
}

}  // namespace ebrin
