/*
 * Both components pass their configured kind to the first InterfaceAudioManager found at that
 * moment. It is looked up for each request, so nothing is held between them, and without a manager
 * the request is dropped.
 */
#include "appearance/audio/InterfaceAudioTrigger.h"

#include "appearance/audio/InterfaceAudioManager.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"

namespace ebrin {
namespace {

void PlayInterfaceSound(InterfaceSfxType type) {
    if (const auto manager = FindFirst<InterfaceAudioManager>()) manager->TriggerSound(type);
}

}  // namespace

REGISTER_COMPONENT(InterfaceAudioTrigger);
REGISTER_COMPONENT(InterfaceAudioTriggerOnActivate);

void InterfaceAudioTrigger::PlaySFX() {
    PlayInterfaceSound(m_InterfaceSfx);
}

void InterfaceAudioTriggerOnActivate::OnEnable() {
    PlayInterfaceSound(m_InterfaceSfx);
}

}  // namespace ebrin
