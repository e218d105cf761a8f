#pragma once

#include <chrono>
#include <thread>

namespace ebrin {

/// Tries `condition` until it holds, for far longer than a loaded machine needs. For what another thread brings about.
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace ebrin
