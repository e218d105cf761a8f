#include "frontend/boutique/UIBoutique.h"

namespace ebrin {
namespace {

/// The first three banners, or the last three once the starter pack is bought.
constexpr int kBannersInTurn = 3;
constexpr float kSliderPause = 3;
constexpr float kFirstSlideDelay = 3;
constexpr float kSlidePeriod = 5;

}  // namespace

void UIBoutique::UpdateSlider(bool boughtStarterPack) {
    m_BoughtSP = boughtStarterPack;
    const int shown = m_CurrentIndexSlider + (m_BoughtSP ? 1 : 0);
    for (int i = 0; i < std::ssize(m_Slider); ++i) m_Slider[i]->SetActive(i == shown);
}

void UIBoutique::NextSlide(bool automatic) {
    m_CurrentIndexSlider = (m_CurrentIndexSlider + 1) % kBannersInTurn;
    UpdateSlider(m_BoughtSP);
    if (!automatic) StartRoutine(RestartSlider());
}

void UIBoutique::PreviousSlide() {
    m_CurrentIndexSlider = (m_CurrentIndexSlider + kBannersInTurn - 1) % kBannersInTurn;
    UpdateSlider(m_BoughtSP);
    StartRoutine(RestartSlider());
}

Routine UIBoutique::RestartSlider() {
    CancelCalls();
    co_await Seconds{kSliderPause};
    CallEvery(kFirstSlideDelay, kSlidePeriod, [this] { AnimSlider(); });
    // Those of later clicks would each start a second timer.
    StopRoutines();
}

}  // namespace ebrin
