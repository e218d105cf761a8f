#include "engine/core/Wakeup.h"

#include <condition_variable>
#include <mutex>

#include "engine/core/ProcessState.h"

namespace ebrin::Wakeup {
namespace {

struct Bell {
    std::mutex m_Mutex;
    std::condition_variable m_Rung;
    bool m_IsRung = false;
};

Bell& TheBell() {
    // Never destroyed: a thread may still ring it as the process ends.
    static Bell& bell = *new Bell;
    return bell;
}

/// A test's frame loop is not woken by what an earlier one left.
ON_PROCESS_RESET(const std::scoped_lock lock(TheBell().m_Mutex); TheBell().m_IsRung = false);

}  // namespace

void Notify() {
    Bell& bell = TheBell();
    {
        const std::scoped_lock lock(bell.m_Mutex);
        bell.m_IsRung = true;
    }
    bell.m_Rung.notify_all();
}

bool WaitUntil(std::chrono::steady_clock::time_point time) {
    Bell& bell = TheBell();
    std::unique_lock lock(bell.m_Mutex);
    const bool isRung = bell.m_Rung.wait_until(lock, time, [&] { return bell.m_IsRung; });
    bell.m_IsRung = false;
    return isRung;
}

}  // namespace ebrin::Wakeup
