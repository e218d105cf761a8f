#include "engine/scene/World.h"
#include "journey/Journey.h"

// The steps that look at which scenes are open, as streamed zones come and go.

namespace ebrin::journey {
namespace {

void Awaits(Journey& journey, Arguments& arguments, bool open) {
    const std::string scene = arguments.Word();
    journey.Await([&] {
        if ((World::Current().Scenes().FindOpen(scene) != nullptr) != open)
            throw NotYet("the scene {} is {}", scene, open ? "not open" : "open");
    });
}

}  // namespace

REGISTER_STEP("opened", [](Journey& journey, Arguments& arguments) { Awaits(journey, arguments, true); });
REGISTER_STEP("closed", [](Journey& journey, Arguments& arguments) { Awaits(journey, arguments, false); });

}  // namespace ebrin::journey
