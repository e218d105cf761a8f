#include "journey/Journey.h"

// The steps that are about the journey itself.

namespace ebrin::journey {

REGISTER_STEP("wait", [](Journey& journey, Arguments& arguments) { journey.RunFor(arguments.Number<double>()); });
REGISTER_STEP("patience",
              [](Journey& journey, Arguments& arguments) { journey.m_Patience = arguments.Number<double>(); });
REGISTER_STEP("allow", [](Journey& journey, Arguments& arguments) { journey.Allow(arguments.Word()); });

}  // namespace ebrin::journey
