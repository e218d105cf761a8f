/*
 * Turns the asset's two lists into maps when it is loaded, and answers lookups from those maps.
 * One shared template is fetched on first request and kept until the process state is reset.
 */
#include "appearance/layers/LayersNumberTemplate.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/format/AssetType.h"

namespace ebrin {
namespace {

AssetRef<LayersNumberTemplate> m_CacheLayersNumberTemplate;
ON_PROCESS_RESET(m_CacheLayersNumberTemplate.reset());

template <class Key, class Reference>
bool IndexLayers(std::map<Key, AssetRef<LayerNumber>>& table, const std::vector<Reference>& references) {
    for (const auto& [key, layer] : references) {
        // emplace leaves an existing key alone and reports false. The whole table is then emptied,
        // so a repeat in the third record also drops the first two.
        if (table.emplace(key, layer).second) continue;
        Log::Error("The layer order has a duplicate key: {}", EnumName(key));
        table.clear();
        return false;
    }
    return true;
}

template <class Key>
AssetRef<LayerNumber> FindLayer(const std::map<Key, AssetRef<LayerNumber>>& table, Key key) {
    // A missing key gives null instead of the exception that at() alone would throw.
    return table.contains(key) ? table.at(key) : nullptr;
}

}  // namespace

REGISTER_ASSET(LayersNumberTemplate);

AssetRef<LayersNumberTemplate> LayersNumberTemplate::m_Template() {
    if (!m_CacheLayersNumberTemplate)
        m_CacheLayersNumberTemplate = Content::Resource<LayersNumberTemplate>("LayersTemplate");
    return m_CacheLayersNumberTemplate;
}

void LayersNumberTemplate::OnLoaded() {
    // Both maps are emptied first, since keys left from an earlier load would count as duplicates.
    m_CacheLayersReferencesBodyPart.clear();
    m_CacheLayersReferencesEquipement.clear();
    if (IndexLayers(m_CacheLayersReferencesBodyPart, m_LayersReferencesBodyPart)) {
        IndexLayers(m_CacheLayersReferencesEquipement, m_LayersReferencesEquipement);
    }
}

AssetRef<LayerNumber> LayersNumberTemplate::GetLayerNumberForBodyPart(BodyPartIndex category) const {
    return FindLayer(m_CacheLayersReferencesBodyPart, category);
}

AssetRef<LayerNumber> LayersNumberTemplate::GetLayerNumberForEquipement(EquipmentVisualIndex slot) const {
    return FindLayer(m_CacheLayersReferencesEquipement, slot);
}

}  // namespace ebrin
