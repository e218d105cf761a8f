#pragma once

#include "engine/scene/SceneObject.h"

namespace ebrin {

/// An unseen object, where `owner` stands, for one of the engine's navigation components. No scene takes it along:
/// whoever makes one destroys it.
inline Ref<SceneObject> MakeCarrier(std::string name, const SceneObject& owner) {
    const Ref<SceneObject> carrier = SceneObject::Create(std::move(name));
    carrier->KeepAcrossLoads();
    carrier->SetPosition(owner.Position2D());
    return carrier;
}

}  // namespace ebrin
