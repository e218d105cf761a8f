/*
 * Shows, hides and fills a health bar. Panel, image and entity are each optional, so a method does
 * nothing when its reference is not set.
 */
#include "appearance/views/UIBarCanvas.h"

#include "engine/scene/Register.h"
#include "engine/ui/canvas/WorldCanvas.h"
#include "engine/ui/graphics/Image.h"
#include "world/entity/Entity.h"

namespace ebrin {

REGISTER_COMPONENT(UIBarCanvas);

void UIBarCanvas::ShowLifeBar() {
    if (m_HealthBar) m_HealthBar->SetActive(true);
}

void UIBarCanvas::HideLifeBar() {
    if (m_HealthBar) m_HealthBar->SetActive(false);
}

void UIBarCanvas::SetHealthPct(float share) {
    if (m_ImgHealthBar) m_ImgHealthBar->SetFill(share);
}

void UIBarCanvas::OnFixedUpdate() {
    // While an entity is set, this overwrites at the next fixed step whatever share was set by
    // hand.
    if (m_EntityParent) SetHealthPct(m_EntityParent->HealthPercent());
}

}  // namespace ebrin
