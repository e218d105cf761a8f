#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/Application.h"
#include "journey/Journey.h"

// The step that times the client's frames.

namespace ebrin::journey {
namespace {

#if defined(__SANITIZE_ADDRESS__)
/// A build that checks every memory access runs several times slower than a player's: its frames are only reported.
constexpr bool kJudgesFrames = false;
#else
constexpr bool kJudgesFrames = true;
#endif

/// Fails when a frame's work did not fit in the time that the frame rate gives it; prints what it measured.
void Smooth(Journey& journey, Arguments& arguments) {
    std::vector<double> frames = journey.TimeComposedFrames(arguments.Number<double>());
    const double budget = 1.0 / Application::TargetFrameRate();
    const auto dropped = std::ranges::count_if(frames, [budget](double work) { return work > budget; });
    std::ranges::sort(frames);
    constexpr double kMilliseconds = 1000;
    fmt::print("smooth: {} frames, median {:.2f} ms, longest {:.2f} ms, budget {:.2f} ms\n", frames.size(),
               frames[frames.size() / 2] * kMilliseconds, frames.back() * kMilliseconds, budget * kMilliseconds);
    if (kJudgesFrames && dropped > 0) {
        throw std::runtime_error(fmt::format("{} of {} frames took longer than {:.1f} ms, the longest {:.1f} ms",
                                             dropped, frames.size(), budget * kMilliseconds,
                                             frames.back() * kMilliseconds));
    }
}

}  // namespace

REGISTER_STEP("smooth", Smooth);

}  // namespace ebrin::journey
