#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "journey/Pointer.h"
#include "journey/Sight.h"

namespace ebrin::journey {
namespace {

/// More than are ever open at once.
constexpr int kMostWindows = 30;

/// The names of the buttons that dismiss a window or a message, or fold the chat away, and do nothing else.
constexpr std::array<std::string_view, 5> kDismissals = {"close", "ok", "cancel", "stay", "reduce"};

/// A button of those that a player sees uncovered, if any.
std::optional<Vec2> ForemostDismissal() {
    for (const Ref<Component>& button : World::Current().Instances(*ComponentType::Find("Button"))) {
        if (!button || std::ranges::find(kDismissals, button->Object().Name()) == kDismissals.end() ||
            Sight::IsHidden(*button))
            continue;
        std::optional<Vec2> center = Sight::CenterOnScreen(button->Object());
        if (center && !Sight::CoverOf(button->Object(), *center)) return center;
    }
    return std::nullopt;
}

/// `tidy`: closes what is open as a player would, by the close, OK or cancel button of each window, foremost first.
void Tidy(Journey& journey, Arguments&) {
    for (int window = 0; window < kMostWindows; ++window) {
        const std::optional<Vec2> button = ForemostDismissal();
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
