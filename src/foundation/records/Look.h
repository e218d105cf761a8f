/*
 * Describes how a character looks: race, colours, body parts and the visuals of worn items, plus
 * the offers for changing face, hair and colour. The records hold ids and small indices, not
 * textures; BodyPart is the one that leads on to a template and its textures through its methods.
 * Colours are stored as a palette id and a variant index side by side.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Fields.h"
#include "foundation/records/ItemKinds.h"

namespace ebrin {

// Declared without a body so that BodyPart can name them in its signatures and this header stays
// light. A type returned or passed by value must be complete wherever such a method is called.
class BodyPartTemplate;
class Component;
class Routine;
template <class T>
class Ref;
template <class Category>
struct LayerTexture;

// MAX is 5, the number of races, and not a race itself.
enum class eRace : std::int8_t { Fox, Human, Lezard, Pig, Cat, MAX };

/// What the character window lets the player change.
enum class eCreationMode : std::int32_t {
    // Each mode is its own bit, so a window can offer several at once: hair and face together are
    // 16 + 32 = 48.
    CharacterCreation = 1,
    CharacterRaceModification = 2,
    ChracterNameModification = 4,
    CharacterSwapColorCustom = 8,
    CharacterHairCustom = 16,
    CharacterFaceCustom = 32,
};
FLAG_OPERATORS(eCreationMode);

struct PhysicalCharacteristic {
    /// An eRace.
    std::uint8_t m_Race = 0;
    std::uint32_t m_FurSwapColorId = 0;
    std::uint32_t m_FurSwapColorIndex = 0;
    std::uint32_t m_HairSwapColorId = 0;
    std::uint32_t m_HairSwapColorIndex = 0;
    std::uint32_t m_VisageVisualId = 0;
    std::uint32_t m_HairVisualId = 0;
    std::uint32_t m_Charac5 = 0;
    FIELDS(PhysicalCharacteristic, m_Race, m_FurSwapColorId, m_FurSwapColorIndex, m_HairSwapColorId,
           m_HairSwapColorIndex, m_VisageVisualId, m_HairVisualId, m_Charac5)

    /// A packed colour has the variant's index in its low byte and the palette's id above it.
    static constexpr PhysicalCharacteristic FromPacked(std::uint8_t race, std::uint32_t furColor,
                                                       std::uint32_t hairColor, std::uint32_t face, std::uint32_t hair,
                                                       std::uint32_t spare) {
        // 256 values fit the low byte, so division and remainder split the number: 1283 gives
        // palette 5 and variant 3, since 5 * 256 + 3 = 1283.
        constexpr std::uint32_t kVariants = 256;
        // The braces fill the fields by position and must follow their declaration order. Most are
        // the same integer type, so a swapped pair, such as face and hair, would still compile.
        return {
            race, furColor / kVariants, furColor % kVariants, hairColor / kVariants, hairColor % kVariants, face, hair,
            spare};
    }
};

// These numbers differ from those of EquipmentVisualIndex: Chest is 10 here and 2 there.
enum class BodyPartIndex : std::int8_t {
    None,
    Head,
    FaceEyes,
    FaceMouth,
    FaceEars,
    FaceHairFront,
    FaceHairBack,
    FaceAccessory1,
    FaceAccessory2,
    FaceAccessory3,
    Chest,
    Pelvis,
    ArmLeft,
    ArmRight,
    LegLeft,
    LegRight,
    HandLeft,
    HandRight,
    Tail
};

struct BodyPart {
    std::uint32_t m_Id = 0;
    bool m_Display = false;
    BodyPartIndex m_Category = BodyPartIndex::None;
    FIELDS(BodyPart, m_Id, m_Display, m_Category)

    bool TemplateExists() const;

    // These need foundation/look/BodyPartTemplate.h, and throw when the template does not exist.
    std::shared_ptr<BodyPartTemplate> Template() const;
    LayerTexture<BodyPartIndex> Textures() const;
    void IncrLoader() const;
    void DesincrLoader() const;
    void ClearAssetBundle() const;
    Routine LoadTextures(Ref<Component> runner) const;
    void LoadTexturesSync() const;
    void UnLoadTextures() const;
};

struct BodyPartInfo {
    BodyPartIndex m_Category = BodyPartIndex::None;
    FIELDS(BodyPartInfo, m_Category)
};

// MAX is 26 and counts None as well, so an array of MAX entries can be indexed directly by any
// value above it.
enum class EquipmentVisualIndex : std::int8_t {
    None,
    Head,
    Chest,
    ArmLeft,
    ArmRight,
    SholderLeft,
    SholderRight,
    Belt,
    LegLeft,
    LegRight,
    FeetLeft,
    FeetRight,
    HandLeft,
    HandRight,
    Weapon,
    ClothesLegLeft,
    ClothesLegRight,
    ClothesPelvis,
    ClothesArmLeft,
    ClothesArmRight,
    ClothesChest,
    ClothesFeetLeft,
    ClothesFeetRight,
    Pelvis,
    CloakFront,
    ClockBack,
    MAX
};

/// The look of one worn item.
struct ItemVisualInformation {
    // The colour fields are narrower than the 32-bit words of ItemEquipmentData: the palette id
    // has 16 bits and the variant index 8, so values copied from there must fit.
    std::int32_t m_ItemVisualId = 0;
    std::int16_t m_SwapColorId = 0;
    std::uint8_t m_SwapColorIndex = 0;
    eItemFlags m_ItemFlags = eItemFlags::None;
    FIELDS(ItemVisualInformation, m_ItemVisualId, m_SwapColorId, m_SwapColorIndex, m_ItemFlags)
};

// The hairdresser's offers.

struct NetworkFaceCustomElement {
    std::int32_t m_ServiceId = 0;
    std::int32_t m_Price = 0;
    std::int32_t m_ShopId = 0;
    FIELDS(NetworkFaceCustomElement, m_ServiceId, m_Price, m_ShopId)
};

struct NetworkHairCustomElement {
    std::int32_t m_ServiceId = 0;
    std::int32_t m_Price = 0;
    std::int32_t m_ShopId = 0;
    FIELDS(NetworkHairCustomElement, m_ServiceId, m_Price, m_ShopId)
};

// A colour takes two numbers to name, the service id and an index within it, where the face and
// hair offers need one.
struct NetworkSwapColorCustomElement {
    std::int32_t m_ServiceId = 0;
    std::int32_t m_ServiceIdIndex = 0;
    std::int32_t m_Price = 0;
    std::int32_t m_ShopId = 0;
    FIELDS(NetworkSwapColorCustomElement, m_ServiceId, m_ServiceIdIndex, m_Price, m_ShopId)
};

}  // namespace ebrin
