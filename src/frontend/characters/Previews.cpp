/*
 * Gives preview players their race, face, hair and equipment. The functions work on the player
 * passed in and keep no state; the caller finishes with RefreshForDummyPlayer once the race and
 * the equipment are set.
 */
#include "frontend/characters/Previews.h"

#include "appearance/player/PlayerSkin.h"
#include "frontend/hairdresser/CustomisationElements.h"
#include "world/player/Player.h"

namespace ebrin {

void Previews::SetRace(Player& preview, eRace race) {
    if (race != eRace::MAX) preview.m_Characteristic.m_Race = static_cast<std::uint8_t>(race);
    Utils::SetPlayerSkin(preview, preview.m_Characteristic.m_Race);
}

void Previews::SetFace(Player& preview, int visualId) {
    Utils::ReplacePart(preview, {static_cast<std::uint32_t>(visualId), true, BodyPartIndex::Head});
}

void Previews::SetHair(Player& preview, int visualId) {
    using enum BodyPartIndex;
    if (visualId == HairCustomElement::kNoHair) {
        for (const BodyPartIndex category : {FaceHairFront, FaceHairBack}) {
            // The index is looked up anew for the second part, since removing the first can shift
            // it.
            if (const int index = Utils::IndexOfPart(preview, category); index >= 0)
                preview.m_BodyPartList.RemoveAt(index);
        }
        return;
    }
    const auto id = static_cast<std::uint32_t>(visualId);
    Utils::ReplacePart(preview, {id, true, FaceHairBack});
    if (!Utils::ReplacePart(preview, {id, true, FaceHairFront})) preview.AddBodyPart(id, true);
}

void Previews::SetVisualEquipmentForPlayer(std::span<const ItemVisualInformation> looks, Player& preview) {
    // Emptied first, so that a second call replaces the outfit and does not add to it.
    preview.m_Inventory.Clear();
    for (const ItemVisualInformation& look : looks) {
        preview.m_Inventory.Add({.m_Id = static_cast<std::uint16_t>(look.m_ItemVisualId)});
    }
}

void Previews::Replace(Ref<Player>& held, const Ref<Player>& preview) {
    // The two must be different players, or the one to be held is destroyed.
    if (held) held->Object().Destroy();
    held = preview;
}

}  // namespace ebrin
