/*
 * Shows the marker only while its target is in the world, and then parents it to the target's
 * object so that it moves along.
 */
#include "appearance/views/UIIndicator.h"

#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "world/entity/Entity.h"

namespace ebrin {

REGISTER_COMPONENT(UIIndicator);

void UIIndicator::OnUpdate() {
    const bool marksEntity = m_Target && m_Target->IsInWorld();
    m_Sprite->SetEnabled(marksEntity);
    if (marksEntity && Object().Parent() != &m_Target->Object()) Object().SetParent(&m_Target->Object());
}

}  // namespace ebrin
