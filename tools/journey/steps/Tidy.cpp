#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "journey/Pointer.h"
#include "journey/Sight.h"

namespace ebrin::journey {
namespace {

/// More than are ever open at once.
constexpr int kMostWindows = 30;

/// The close button that a player sees uncovered, if any.
std::optional<Vec2> ForemostCloseButton() {
    for (const Ref<Component>& button : World::Current().Instances(*ComponentType::Find("Button"))) {
        if (!button || button->Object().Name() != "close" || Sight::IsHidden(*button)) continue;
        const std::optional<Vec2> center = Sight::CenterOnScreen(button->Object());
        if (center && !Sight::CoverOf(button->Object(), *center)) return center;
    }
    return std::nullopt;
}

/// `tidy`: closes what is open as a player would, by the close button of each window, foremost first.
void Tidy(Journey& journey, Arguments&) {
    for (int window = 0; window < kMostWindows; ++window) {
        const std::optional<Vec2> button = ForemostCloseButton();
        if (!button) return;
        Pointer::Press(journey, *button);
        Pointer::Release(journey);
        journey.RunFrames(2);
    }
    throw std::runtime_error("windows stay open, however many are closed");
}

}  // namespace

REGISTER_STEP("tidy", Tidy);

}  // namespace ebrin::journey
