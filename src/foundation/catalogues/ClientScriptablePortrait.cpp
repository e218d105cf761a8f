#include "foundation/catalogues/ClientScriptablePortrait.h"

#include "engine/core/ProcessState.h"
#include "engine/render/Sprite.h"
#include "engine/scene/format/AssetType.h"
#include "foundation/content/LoaderScriptable.h"

namespace ebrin {

REGISTER_ASSET(ClientScriptablePortrait);

std::map<std::int16_t, PortraitIcon> ClientScriptablePortrait::m_ScriptablePortraits;
ON_PROCESS_RESET(ClientScriptablePortrait::m_ScriptablePortraits.clear());

Routine ClientScriptablePortrait::LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error) {
    return LoaderScriptable::LoadCatalogue<Self>(host, "scriptableportrait", AddClientScriptablePortraits,
                                                 std::move(progress), std::move(error));
}

void ClientScriptablePortrait::AddClientScriptablePortraits(const AssetRef<ClientScriptablePortrait>& portraits) {
    for (const PortraitIcon& portrait : portraits->m_Portraits) m_ScriptablePortraits[portrait.m_Id] = portrait;
}

PortraitIcon ClientScriptablePortrait::GetClientScriptablePortrait(std::int16_t portraitId) {
    return HasClientScriptablePortrait(portraitId) ? m_ScriptablePortraits[portraitId] : PortraitIcon();
}

}  // namespace ebrin
