/*
 * Keeps a row of cells on consecutive skins, starting at an index that the arrows move and wrap
 * around.
 */
#include "frontend/skins/UISkinViewerManager.h"

#include <algorithm>

#include "engine/scene/Register.h"
#include "foundation/look/ClientSpriteSkin.h"
#include "frontend/skins/UISkinViewer.h"

namespace ebrin {

REGISTER_COMPONENT(UISkinViewerManager);

int UISkinViewerManager::LastIndex() const {
    // Ten skins in four cells give 6, so the last position still fills the row. The sizes are
    // signed, so a short list gives a negative difference, raised to 0.
    return std::max(static_cast<int>(std::ssize(m_SkinScriptable) - std::ssize(m_SkinViewers)), 0);
}

void UISkinViewerManager::LeftArrow() {
    m_CurrentIndex = m_CurrentIndex > 0 ? m_CurrentIndex - 1 : LastIndex();
}

void UISkinViewerManager::RightArrow() {
    m_CurrentIndex = m_CurrentIndex < LastIndex() ? m_CurrentIndex + 1 : 0;
}

void UISkinViewerManager::OnUpdate() {
    auto index = static_cast<std::size_t>(m_CurrentIndex);
    for (const Ref<UISkinViewer>& cell : m_SkinViewers) {
        cell->SetSkinID(index < m_SkinScriptable.size() ? m_SkinScriptable[index] : nullptr);
        ++index;
    }
}

}  // namespace ebrin
