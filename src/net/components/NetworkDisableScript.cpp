/*
 * Synchronises one flag, whose hook stores the new value and switches the target component to
 * match.
 */
#include "net/components/NetworkDisableScript.h"

#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(NetworkDisableScript);

void NetworkDisableScript::DeclareState(SyncLayout& layout) {
    layout.Values(Hooked{m_Enable, [this](bool enable) { m_Script->SetEnabled(m_Enable = enable); }});
}

}  // namespace ebrin
