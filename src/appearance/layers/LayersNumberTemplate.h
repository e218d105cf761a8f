#pragma once

#include <map>
#include <vector>

#include "appearance/layers/LayerNumber.h"
#include "foundation/records/Look.h"

namespace ebrin {

struct LayerReferenceBodyPart {
    BodyPartIndex m_BodyPartIndex = BodyPartIndex::None;
    AssetRef<LayerNumber> m_LayerNumber;
    FIELDS(LayerReferenceBodyPart, m_BodyPartIndex, m_LayerNumber)
};

struct LayerReferenceEquipment {
    EquipmentVisualIndex m_EquipmentVisualIndex = EquipmentVisualIndex::None;
    AssetRef<LayerNumber> m_LayerNumber;
    FIELDS(LayerReferenceEquipment, m_EquipmentVisualIndex, m_LayerNumber)
};

/// The draw order of every body part and equipment slot.
class LayersNumberTemplate : public Asset {
public:
    std::vector<LayerReferenceBodyPart> m_LayersReferencesBodyPart;
    std::vector<LayerReferenceEquipment> m_LayersReferencesEquipement;
    FIELDS(LayersNumberTemplate, m_LayersReferencesBodyPart, m_LayersReferencesEquipement)

    /// The built-in one, loaded on first use. Main thread only.
    static AssetRef<LayersNumberTemplate> m_Template();

    /// A list that names something twice is logged and gives no table; nor does the equipment after such a body list.
    void OnLoaded();

    /// Both give null when there is no record.
    AssetRef<LayerNumber> GetLayerNumberForBodyPart(BodyPartIndex category) const;
    AssetRef<LayerNumber> GetLayerNumberForEquipement(EquipmentVisualIndex slot) const;

private:
    std::map<BodyPartIndex, AssetRef<LayerNumber>> m_CacheLayersReferencesBodyPart;
    std::map<EquipmentVisualIndex, AssetRef<LayerNumber>> m_CacheLayersReferencesEquipement;
};

}  // namespace ebrin
