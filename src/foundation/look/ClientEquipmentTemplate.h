/*
 * Describes the textures of one item and gives access to them by slot. A load call fetches a
 * slot's textures through the LayerTextures base, and the getter then returns what the base holds
 * for that slot; the getter itself starts no load.
 */
#pragma once

#include <string>
#include <string_view>

#include "foundation/look/LayerTextures.h"

namespace ebrin {

using EquipmentTextureName = LayerTextureName<EquipmentVisualIndex>;
using EquipmentTexture = LayerTexture<EquipmentVisualIndex>;

/// The layers that an item draws over a composed body.
class ClientEquipmentTemplate : public LayerTextures<EquipmentVisualIndex> {
public:
    // Ends the bundle name, in lower case, so changing it points later loads at another bundle.
    std::string m_Name;
    std::vector<EquipmentTextureName> m_EquipmentTexturesName;
    FIELDS(ClientEquipmentTemplate, m_Name, m_EquipmentTexturesName)

    ClientEquipmentTemplate() : LayerTextures(Namesake::Last) {}

    static std::string_view PartFolder(EquipmentVisualIndex slot);
    std::string BundleName(EquipmentVisualIndex slot) const;

    void Init() { ForgetDownload(); }

    EquipmentTexture GetEquipmentTextureForCategory(EquipmentVisualIndex slot) const { return Loaded(slot); }
    Routine LoadEquipmentTextureForCategory(Ref<Component> runner, EquipmentVisualIndex slot);
    void LoadEquipmentTextureForCategorySync(EquipmentVisualIndex slot);
};

}  // namespace ebrin
