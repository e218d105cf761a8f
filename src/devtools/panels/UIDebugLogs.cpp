/*
 * Adds each line as a new copy of the text prefab under the content object, then sets the scroll
 * position to 0.
 */
#include "devtools/panels/UIDebugLogs.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/ScrollView.h"
#include "net/contract/PlayerCalls.h"

namespace ebrin {

REGISTER_COMPONENT(UIDebugLogs);

void UIDebugLogs::InsertLog(const std::string& text) {
    if (!m_Current || !m_Current->m_TextPrefab) return;
    Instantiate(m_Current->m_TextPrefab, m_Current->m_Content)->GetComponentInChildren<Text>()->SetText(text);
    m_Current->m_ScrollRect->SetVerticalPosition(0);
}

void UIDebugLogs::OnStart() {
    m_Current = this;
    Listen(&PlayerCalls::TargetSendAddDebugDamageLog, this, [this](const NullableString& text) {
        // Every started view listens, so without this test two views would each add the same line
        // to the newest one.
        if (m_Current == this) InsertLog(text);
    });
}

}  // namespace ebrin
