/*
 * Waits for something to be seen or gone, or takes pictures. The waiting steps build their Target
 * once and ask it again within Await, where NotYet means that the condition does not hold so far.
 */
#include "journey/Journey.h"
#include "journey/Sight.h"
#include "journey/Target.h"

// The steps that look at the screen.

namespace ebrin::journey {
namespace {

void Shown(Journey& journey, Arguments& arguments) {
    const Target target(arguments);
    journey.Await([&] { target.Shown(); });
}

void Hidden(Journey& journey, Arguments& arguments) {
    const Target target(arguments);
    journey.Await([&] {
        // A target that leads to nothing counts as hidden too, since IsShown is false for it.
        if (target.IsShown()) throw NotYet("{} is shown", target.Name());
    });
}

void See(Journey& journey, Arguments& arguments) {
    const Target target(arguments);
    if (arguments.Empty()) return journey.Await([&] { target.Shown(); });

    const std::string words = arguments.Word();
    journey.Await([&] {
        const SceneObject& holder = target.Shown();
        std::string seen;
        for (const auto& [object, text] : Sight::Texts()) {
            if (!object->IsUnder(holder)) continue;
            if (!words.empty() && text.find(words) != std::string::npos) return;
            seen += fmt::format(" \"{}\"", text);
        }
        // Empty words turn the test round: it passes only when no text was seen under the holder.
        // Other words get here only when no text held them, and the message then lists those
        // found.
        if (!words.empty() || !seen.empty())
            throw NotYet("{} shows{}", target.Name(), seen.empty() ? " no text" : seen);
    });
}

void Shot(Journey& journey, Arguments& arguments) {
    const std::string path = arguments.Word();
    journey.RunFrames();
    journey.SaveScreenshot(path);
}

void Draw(Journey& journey, Arguments& arguments) {
    const std::string drawing = arguments.Word();
    if (drawing != "on" && drawing != "off") throw std::runtime_error("'on' or 'off' is missing");
    journey.DrawEveryFrame(drawing == "on");
}

}  // namespace

REGISTER_STEP("shown", Shown);
REGISTER_STEP("hidden", Hidden);
REGISTER_STEP("see", See);
REGISTER_STEP("shot", Shot);
REGISTER_STEP("draw", Draw);

}  // namespace ebrin::journey
