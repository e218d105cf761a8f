#pragma once

#include <chrono>

/// Lets work that ends on another thread, such as a picture decoded or a download, end the frame loop's wait for
/// the next frame, so that what waits for it is not held a whole frame longer.
namespace ebrin::Wakeup {

/// From any thread.
void Notify();

/// Until `time`, or until Notify has been called since the last wait. True when it was.
bool WaitUntil(std::chrono::steady_clock::time_point time);

}  // namespace ebrin::Wakeup
