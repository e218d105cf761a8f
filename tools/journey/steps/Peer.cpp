#include <cstdio>

#include "journey/Journey.h"

// The steps that speak to the sandbox.

namespace ebrin::journey {
namespace {

/// A command is tried again while it is refused: what it needs, a client say, may still be on its way.
void Insist(Journey& journey, const std::string& command) {
    journey.Await([&] {
        for (const std::string& line : journey.TellSandbox(command)) std::puts(line.c_str());
    });
}

void Command(Journey& journey, Arguments& arguments) {
    if (arguments.Empty()) throw std::runtime_error("the command is missing");
    Insist(journey, arguments.Rest());
}

void Sent(Journey& journey, Arguments& arguments) {
    Insist(journey, "sent " + arguments.Rest());
}

void Unsent(Journey& journey, Arguments& arguments) {
    constexpr double kTimeToArrive = 0.5;
    journey.RunFor(kTimeToArrive);
    journey.TellSandbox("unsent " + arguments.Rest());
}

}  // namespace

REGISTER_STEP("sandbox", Command);
REGISTER_STEP("sent", Sent);
REGISTER_STEP("unsent", Unsent);

}  // namespace ebrin::journey
