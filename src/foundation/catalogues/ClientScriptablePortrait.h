#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "foundation/content/CatalogueLoader.h"

namespace ebrin {

class Sprite;

struct PortraitIcon {
    std::int16_t m_Id = 0;
    AssetRef<Sprite> m_Icon;
    FIELDS(PortraitIcon, m_Id, m_Icon)
};

/// Faces of monsters and of usable objects.
class ClientScriptablePortrait : public Asset {
public:
    std::vector<PortraitIcon> m_Portraits;
    FIELDS(ClientScriptablePortrait, m_Portraits)

    static Routine LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error);

    /// Later portraits replace earlier ones of the same id.
    static void AddClientScriptablePortraits(const AssetRef<ClientScriptablePortrait>& portraits);

    /// An empty portrait for an unknown id.
    static PortraitIcon GetClientScriptablePortrait(std::int16_t portraitId);
    static bool HasClientScriptablePortrait(std::int16_t portraitId) {
        return m_ScriptablePortraits.contains(portraitId);
    }

    static std::map<std::int16_t, PortraitIcon> m_ScriptablePortraits;
};

}  // namespace ebrin
