#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"

/// Every test runs with the console captured, and fails on an error line that it did not allow.
namespace ebrin::TestLog {

/// Errors that hold this text are expected for the rest of the test.
void Allow(std::string text);

/// How many lines of this test held the text, whatever their level.
int Count(std::string_view text);

}  // namespace ebrin::TestLog
