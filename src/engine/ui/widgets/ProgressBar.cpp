/*
 * Sets the fill at once and lets the trail sink towards it.
 */
#include "engine/ui/widgets/ProgressBar.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"

namespace ebrin {
namespace {

/// Of the whole bar, in a second.
constexpr float kTrailSpeed = 0.5f;

}  // namespace

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::SetValue(float fraction) {
    m_Value = Clamp01(fraction);
    m_Fill->SetFill(m_Value);
}

void ProgressBar::OnEnable() {
    SetValue(m_Value);
    // The next late update lifts the trail to the value, so no old loss is shown.
    if (m_Trail) m_Trail->SetFill(0);
}

void ProgressBar::OnLateUpdate() {
    // After a fall from 0.8 to 0.5 the trail takes 0.6 seconds; a rise lifts it at once.
    if (m_Trail) m_Trail->SetFill(std::max(m_Value, m_Trail->Fill() - kTrailSpeed * Time::Delta()));
}

}  // namespace ebrin
