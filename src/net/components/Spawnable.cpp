/*
 * Turns a template's kind and number into a 16-bit asset id, using the key of the highest kind
 * among its components.
 */
#include "net/components/Spawnable.h"

#include <optional>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace ebrin {

std::uint16_t Spawnable::Key::AssetId() const {
    // Indexed by Kind, so the order must follow the enum: Monster 5 gives 0x3000 + 5 = 0x3005.
    constexpr std::uint16_t kFirstIdOfKind[] = {1, 0x5000, 0x1000, 0x3000, 0x2000, 0x4000};
    return static_cast<std::uint16_t>(kFirstIdOfKind[ToUnderlying(m_Kind)] + m_Id);
}

std::uint16_t AssetIdOf(const SceneObject& object) {
    std::optional<Spawnable::Key> deciding;
    for (const auto& component : object.Components()) {
        const auto* spawnable = dynamic_cast<const Spawnable*>(component.get());
        if (!spawnable) continue;
        const Spawnable::Key key = spawnable->SpawnKey();
        // Strictly greater, so of two components of one kind the first keeps the decision.
        if (!deciding || key.m_Kind > deciding->m_Kind) deciding = key;
    }
    return deciding ? deciding->AssetId() : 0;
}

}  // namespace ebrin
