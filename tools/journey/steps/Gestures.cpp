/*
 * Gestures read their targets from the arguments in the order written, then go through Pointer or
 * post an input event and run frames. Press and Release are separate steps, so others can come
 * between them, and Drag, Scroll and Type are put together from the simpler ones.
 */
#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/pointer/EventSystem.h"
#include "engine/ui/widgets/InputField.h"
#include "journey/Pointer.h"

// The steps that use the mouse or a finger.

namespace ebrin::journey {
namespace {

void Click(Journey& journey, Arguments& arguments) {
    Pointer::Click(journey, Target(arguments));
}

void RightClick(Journey& journey, Arguments& arguments) {
    Pointer::Click(journey, Target(arguments), MouseButton::Right);
}

void Hover(Journey& journey, Arguments& arguments) {
    Pointer::Reach(journey, Target(arguments));
    journey.RunFrames();
}

void Press(Journey& journey, Arguments& arguments) {
    Pointer::Press(journey, Pointer::Reach(journey, Target(arguments)));
}

/// `move TARGET`, or `move X Y` in units of the interface with y up.
void Move(Journey& journey, Arguments& arguments) {
    Vec2 to;
    // The number is tried on a copy, so that the argument is still there for either branch. A
    // quoted "5" is a text, not a distance.
    if (!arguments.NextIsQuoted() && ParseNumber<float>(Arguments(arguments).Word())) {
        // Counted from where the mouse is: at a scale factor of 2, `move 10 -5` adds (20, -10).
        // The braces make X be read before Y.
        to =
            Input::MousePosition() + Vec2{arguments.Number<float>(), arguments.Number<float>()} * Canvas::ScaleFactor();
    } else {
        const Target target(arguments);
        journey.Await([&] { to = target.PointToPress(); });
    }
    Pointer::Slide(journey, to);
}

void Release(Journey& journey, Arguments&) {
    Pointer::Release(journey);
}

void Drag(Journey& journey, Arguments& arguments) {
    Press(journey, arguments);
    // Press has used up the first target, so Move reads what follows it, a target or two numbers.
    Move(journey, arguments);
    Release(journey, arguments);
}

/// `scroll TARGET NOTCHES`; positive is away from the player.
void Scroll(Journey& journey, Arguments& arguments) {
    Hover(journey, arguments);
    Input::Post(InputEvent::Wheel({0, arguments.Number<float>()}));
    journey.RunFrames();
}

/// Types wherever the focus is.
void Write(Journey& journey, Arguments& arguments) {
    Input::Post(InputEvent::Text(arguments.Word()));
    journey.RunFrames();
}

/// Replaces what the field holds.
void Type(Journey& journey, Arguments& arguments) {
    const Target target(arguments);
    Pointer::Click(journey, target);
    // The target may be something other than the field itself, so the field is taken from the
    // focus after the click.
    const Ref<InputField> field = EventSystem::Current().Selected().As<InputField>();
    if (!field) throw std::runtime_error("a click on " + target.Name() + " gives no text field the focus");
    if (!field->GetText().empty()) {
        journey.Do("key LeftControl+A");
        journey.Do("key Backspace");
    }
    Write(journey, arguments);
}

}  // namespace

REGISTER_STEP("click", Click);
REGISTER_STEP("rightclick", RightClick);
REGISTER_STEP("hover", Hover);
REGISTER_STEP("press", Press);
REGISTER_STEP("move", Move);
REGISTER_STEP("release", Release);
REGISTER_STEP("drag", Drag);
REGISTER_STEP("scroll", Scroll);
REGISTER_STEP("write", Write);
REGISTER_STEP("type", Type);

}  // namespace ebrin::journey
