#pragma once

#include "world/objects/AreaTrigger.h"

namespace ebrin {

class ItemDrop;

/// An area with four values whose meaning depends on its id. A client knows only that of a row of roots.
class AreaTriggerContact : public AreaTrigger {
public:
    COMPONENT(AreaTriggerContact, AreaTrigger, m_ItemDrop, m_IsCrystal, m_ApplyAuraUntilDestroy, m_DataGob)

    /// The id of a row of roots: m_Data steps along each of the two vectors, which wither at m_DataDouble.
    static constexpr std::uint32_t kRootsId = 200;
    /// Each step costs two searches for a path, and the count comes from the server.
    static constexpr std::int32_t kMaxRootSteps = 32;

    OptionalRef<ItemDrop> m_ItemDrop;
    bool m_IsCrystal = false;
    std::int32_t m_ApplyAuraUntilDestroy = 0;
    /// The template that it lays out.
    OptionalRef<SceneObject> m_DataGob;

    // Synchronised state
    std::int32_t m_Data = 0;
    double m_DataDouble = 0;
    Vec2 m_DataVector1{};
    Vec2 m_DataVector2{};

private:
    void DeclareState(SyncLayout& layout) override;
    void OnStartClient() override;

    void LayOutRoots();
    void PlaceRoot(Vec3 position);
};

}  // namespace ebrin
