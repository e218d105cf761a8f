/*
 * Posts the input events of a finger on mobile devices and of a mouse elsewhere, and runs a frame
 * after each action so that the client handles it before the next. Click chains Reach, Press and
 * Release. Slide and a finger's release start from the current pointer position, so they continue
 * from wherever the previous action left it.
 */
#include "journey/Pointer.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Selectable.h"
#include "frontend/login/UILogin.h"
#include "net/lobby/LobbyConnector.h"
#include "net/map/NetworkManagerMMO.h"

namespace ebrin::journey::Pointer {
namespace {

constexpr int kFinger = 0;
constexpr int kSlideFrames = 6;
constexpr float kStillWithinPixels = 1;

/// A player waits for a greyed control to come back. One that stays greyed is pressed all the same.
constexpr double kWaitForControl = 6;

/// The login window takes another shape when the lobby link comes up, and its buttons do nothing before.
bool WaitsForLobby(const SceneObject& object) {
    if (!object.GetComponentInParents<UILogin>()) return false;
    return !LobbyConnector::IsUp() || NetworkManagerMMO::m_singleton->m_HasBeenDisconnected;
}

}  // namespace

Vec2 Reach(Journey& journey, const Target& target) {
    // Takes at most half of Await's patience, so a control that stays greyed is pressed before
    // Await gives up. With a patience of 20 the limit is 6 seconds; with 8 it is 4.
    const double giveUpOnControl = Time::Now() + std::min(kWaitForControl, journey.m_Patience / 2);
    std::optional<Vec2> point;
    journey.Await([&] {
        // Emptied before the target is looked up: if that throws, the next try has no earlier
        // point and the target must be seen twice again.
        const std::optional<Vec2> before = std::exchange(point, std::nullopt);
        point = target.PointToPress();
        if (!Device::IsMobile()) Input::Post(InputEvent::MouseMove(*point));

        const SceneObject& object = target.Shown();
        if (WaitsForLobby(object) && Time::Now() < giveUpOnControl) {
            // A place seen before the window changes shape must not count as the first of two
            // sightings.
            point.reset();
            throw NotYet("the lobby link is down");
        }
        const bool isInterface = bool(object.GetComponentInParents<Canvas>());
        // The first sighting always fails here, so at least one frame passes. Interface elements
        // must then stay within a pixel between tries, while objects of the world may keep moving.
        if (!before || (isInterface && glm::distance(*before, *point) > kStillWithinPixels)) {
            throw NotYet("{} does not stand still", object.Path());
        }
        const Ref<Selectable> control = object.GetComponentInParents<Selectable>();
        if (control && !control->IsInteractable() && Time::Now() < giveUpOnControl)
            throw NotYet("{} is greyed", object.Path());
    });
    return *point;
}

void Press(Journey& journey, Vec2 point, MouseButton button) {
    if (Device::IsMobile()) {
        Input::Post(InputEvent::FingerDown(kFinger, point));
    } else {
        Input::Post(InputEvent::MouseMove(point));
        Input::Post(InputEvent::KeyDown(KeyOf(button)));
    }
    journey.RunFrames();
}

void Slide(Journey& journey, Vec2 to) {
    const Vec2 from = Input::MousePosition();
    for (int frame = 1; frame <= kSlideFrames; ++frame) {
        // The last step has a factor of 6/6 and so lands exactly on the goal; a slide from 0 to 60
        // goes 10, 20, up to 60. The cast prevents an integer division.
        const Vec2 point = Lerp(from, to, static_cast<float>(frame) / kSlideFrames);
        Input::Post(Device::IsMobile() ? InputEvent::FingerMove(kFinger, point) : InputEvent::MouseMove(point));
        journey.RunFrames();
    }
}

void Release(Journey& journey, MouseButton button) {
    Input::Post(Device::IsMobile() ? InputEvent::FingerUp(kFinger, Input::MousePosition())
                                   : InputEvent::KeyUp(KeyOf(button)));
    journey.RunFrames();
}

void Click(Journey& journey, const Target& target, MouseButton button) {
    Press(journey, Reach(journey, target), button);
    Release(journey, button);
}

}  // namespace ebrin::journey::Pointer
