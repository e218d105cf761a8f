#include "engine/ui/widgets/Selectable.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/EventSystem.h"

namespace ebrin {
namespace {

constexpr float kHoveredLight = 0.13f;
constexpr float kPressedLight = -0.25f;
constexpr float kDisabledLight = -0.45f;
constexpr float kDisabledContentAlpha = 0.5f;

}  // namespace

REGISTER_COMPONENT(Selectable);

void Selectable::SetTargetGraphic(const Ref<Image>& image) {
    if (m_TargetGraphic && m_TargetGraphic != image) m_TargetGraphic->SetAccent({});
    m_TargetGraphic = image;
}

void Selectable::Select() {
    EventSystem::Current().Select(this);
}

bool Selectable::IsSelected() const {
    return EventSystem::Current().Selected() == this;
}

float Selectable::ContentAlpha() const {
    return m_Interactable ? 1 : kDisabledContentAlpha;
}

void Selectable::OnCreate() {
    if (!m_TargetGraphic) m_TargetGraphic = Object().GetComponent<Image>();
}

void Selectable::OnLateUpdate() {
    if (!m_TargetGraphic) return;
    const EventSystem& events = EventSystem::Current();

    ImageAccent accent{IsSelected() ? m_SelectedSprite : nullptr};
    if (!m_Interactable) {
        accent = {m_DisabledSprite, m_DisabledSprite ? 0 : kDisabledLight};
    } else if (ReactsToPointer() && events.IsPressed(Object())) {
        accent = {m_HighlightedSprite, kPressedLight};
    } else if (ReactsToPointer() && events.IsHovered(Object())) {
        accent = {m_HighlightedSprite, m_HighlightedSprite ? 0 : kHoveredLight};
    }
    m_TargetGraphic->SetAccent(std::move(accent));
}

void Selectable::OnDisable() {
    if (m_TargetGraphic) m_TargetGraphic->SetAccent({});
}

}  // namespace ebrin
