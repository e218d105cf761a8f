/*
 * Keeps the shop's offers in two process-wide maps and looks them up by id, while icons and
 * animators come from the client's own catalogue and do not depend on those maps.
 */
#include "foundation/records/BoutiqueItem.h"

#include "engine/core/ProcessState.h"
#include "foundation/catalogues/ClientScriptableBoutiqueItem.h"

namespace ebrin {

std::map<std::uint32_t, BoutiqueItem> BoutiqueItem::m_DictBoutique;
std::map<std::uint32_t, BoutiqueItem> BoutiqueItem::m_DictPass;
// Static maps would otherwise carry their entries over a process reset.
ON_PROCESS_RESET(BoutiqueItem::m_DictBoutique.clear(), BoutiqueItem::m_DictPass.clear());

// Searches m_DictBoutique only; an id found just in m_DictPass gives null. The pointer leads into
// the map and dies with its entry.
const BoutiqueItem* BoutiqueItem::GetBoutiqueItemTemplate(std::uint32_t id) {
    const auto found = m_DictBoutique.find(id);
    return found == m_DictBoutique.end() ? nullptr : &found->second;
}

AssetRef<Sprite> BoutiqueItem::GetIconItem(std::uint32_t id) {
    return ClientScriptableBoutiqueItem::GetClientScriptableItem(id).m_Icon;
}

AssetRef<AnimatorController> BoutiqueItem::GetAnimator(std::uint32_t id) {
    return ClientScriptableBoutiqueItem::GetClientScriptableItem(id).m_Gif;
}

}  // namespace ebrin
