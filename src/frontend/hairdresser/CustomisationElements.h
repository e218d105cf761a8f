#pragma once

#include <array>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "foundation/records/Look.h"

namespace ebrin {

class Sprite;

/// A palette and one of its variants.
struct SwapColorId {
    int m_Id = 0;
    int m_Index = 0;
    FIELDS(SwapColorId, m_Id, m_Index)

    bool operator==(const SwapColorId&) const = default;
};

/// One choice of appearance. It is free until the lobby offers it for sale.
class ICustomisationElement {
public:
    FIELDS(ICustomisationElement, m_Price, m_Enable, m_ShopId)

    virtual AssetRef<Sprite> GetSpriteIcon() const = 0;
    /// The body part template of a face or of hair.
    virtual int GetVisualId() const { return 0; }
    virtual SwapColorId GetSwapColorId() const { return {}; }

    bool IsEnable() const { return m_Enable; }
    void SetEnable(bool isFree) { m_Enable = isFree; }
    /// In premium coins.
    int GetPrice() const { return m_Price; }
    void SetPrice(int price) { m_Price = price; }
    int GetShopId() const { return m_ShopId; }
    void SetShopId(int shopId) { m_ShopId = shopId; }

protected:
    ~ICustomisationElement() = default;

private:
    int m_Price = 0;
    bool m_Enable = true;
    int m_ShopId = 0;
};

struct FaceCustomElement final : ICustomisationElement {
    int m_VisualId = 0;
    AssetRef<Sprite> m_VisualFaceIcon;
    /// Without the race's own hair, for a face under a chosen cut. None where the face has no hair of its own.
    AssetRef<Sprite> m_VisualBareFaceIcon;
    DERIVED_FIELDS(FaceCustomElement, ICustomisationElement, m_VisualId, m_VisualFaceIcon, m_VisualBareFaceIcon)

    AssetRef<Sprite> GetSpriteIcon() const override { return m_VisualFaceIcon; }
    int GetVisualId() const override { return m_VisualId; }
};

struct HairCustomElement final : ICustomisationElement {
    static constexpr int kNoHair = -1;

    int m_VisualId = 0;
    AssetRef<Sprite> m_VisualHairIcon;
    DERIVED_FIELDS(HairCustomElement, ICustomisationElement, m_VisualId, m_VisualHairIcon)

    AssetRef<Sprite> GetSpriteIcon() const override { return m_VisualHairIcon; }
    int GetVisualId() const override { return m_VisualId; }
};

struct SwapColorElement final : ICustomisationElement {
    int m_SwapColorId = 0;
    int m_SwapColorIndex = 0;
    AssetRef<Sprite> m_SwapColorPaletteIcon;
    DERIVED_FIELDS(SwapColorElement, ICustomisationElement, m_SwapColorId, m_SwapColorIndex, m_SwapColorPaletteIcon)

    AssetRef<Sprite> GetSpriteIcon() const override { return m_SwapColorPaletteIcon; }
    SwapColorId GetSwapColorId() const override { return {m_SwapColorId, m_SwapColorIndex}; }
};

/// They live in the character window's lists, which never change their length.
using Choices = std::vector<ICustomisationElement*>;

/// The face, the hair and the fur colour, each null unless it is chosen and locked.
using LockedAppearences = std::array<const ICustomisationElement*, 3>;

/// What one race may choose from, in the order shown.
struct RaceChoices {
    std::vector<int> m_VisualId;
    std::vector<int> m_HairVisualId;
    std::vector<SwapColorId> m_SwapColorsId;
    FIELDS(RaceChoices, m_VisualId, m_HairVisualId, m_SwapColorsId)

    /// In the order of eRace.
    static std::vector<RaceChoices> Defaults();
};

}  // namespace ebrin
