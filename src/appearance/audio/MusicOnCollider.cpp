/*
 * Entering and leaving are passed to the MusicManager found once at the start; on a server, or
 * when none was found, they change nothing.
 */
#include "appearance/audio/MusicOnCollider.h"

#include "appearance/audio/MusicManager.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "foundation/runtime/Role.h"

namespace ebrin {

REGISTER_COMPONENT(MusicOnCollider);

void MusicOnCollider::OnStart() {
    m_MusicManager = FindFirst<MusicManager>();
}

void MusicOnCollider::SwitchTo(int index) {
    if (!Utils::IsServer() && m_MusicManager) m_MusicManager->SwitchSound(index);
}

}  // namespace ebrin
