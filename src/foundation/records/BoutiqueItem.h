#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Asset.h"
#include "foundation/text/GossipText.h"

namespace ebrin {

class AnimatorController;
class Sprite;

enum class eTypeItemBoutique : std::uint8_t { Apparence, Consumable, Mount, Utilitarian, Pet, Service, MAX };
enum class eVisual : std::int32_t { None, Weapon, Stuff, Chromas, Other };
enum class eDuration : std::int32_t { None, Permanent, Temporary, Instant };
enum class eBuyOpStatus : std::int32_t { Success, NotEnoughtCoin, MissingItem, InvalidAmount };

/// An offer of the premium-coin shop. Its 8-bit flags are set when they are not 0.
struct BoutiqueItem {
    std::uint32_t m_Id = 0;
    GossipTextStructList m_Name;
    GossipTextStructList m_Description;
    std::uint16_t m_Price = 0;
    std::uint8_t m_IsPassItem = 0;
    std::uint8_t m_IsToy = 0;
    std::int16_t m_RealItemID = 0;
    eTypeItemBoutique m_TypeItem = eTypeItemBoutique::Apparence;
    eVisual m_Visual = eVisual::None;
    eDuration m_Duration = eDuration::None;
    std::int32_t m_Data0 = 0;
    std::int32_t m_Data1 = 0;
    std::int32_t m_Data2 = 0;
    std::uint8_t m_IsEnabled = 0;
    /// Shown on the home page.
    std::uint8_t m_IsAccueil = 0;
    FIELDS(BoutiqueItem, m_Id, m_Name, m_Description, m_Price, m_IsPassItem, m_IsToy, m_RealItemID, m_TypeItem,
           m_Visual, m_Duration, m_Data0, m_Data1, m_Data2, m_IsEnabled, m_IsAccueil)

    /// Only a server fills these.
    static std::map<std::uint32_t, BoutiqueItem> m_DictBoutique;
    static std::map<std::uint32_t, BoutiqueItem> m_DictPass;

    static const BoutiqueItem* GetBoutiqueItemTemplate(std::uint32_t id);

    /// Null for an id without a visual.
    static AssetRef<Sprite> GetIconItem(std::uint32_t id);
    static AssetRef<AnimatorController> GetAnimator(std::uint32_t id);
    static bool HasAnimator(std::uint32_t id) { return GetAnimator(id) != nullptr; }
};

}  // namespace ebrin
