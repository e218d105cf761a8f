#include "engine/physics/Rigidbody.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(Rigidbody);

void Rigidbody::OnFixedUpdate() {
    m_Velocity += std::exchange(m_Force, {}) * Time::kFixedStep;
    m_Velocity *= Clamp01(1 - m_Drag * Time::kFixedStep);
}

// Moving by the frame rather than by the fixed step keeps it from stuttering.
void Rigidbody::OnUpdate() {
    Object().SetPosition(Object().Position() + m_Velocity * Time::Delta());
}

}  // namespace ebrin
