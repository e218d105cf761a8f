/*
 * Runs nested coroutines as a stack. Awaiting another routine pushes it, and when it is done the
 * one below carries on within the same Run. Awaiting a time, moment or handle stores a Wait and
 * clears m_Running, which ends Run until IsDue holds and it is called again.
 */
#include "engine/scene/Task.h"

#include "engine/core/Guard.h"
#include "engine/scene/Time.h"

namespace ebrin {
namespace {

// Keeps a wait that is a whole number of frames from losing one to rounding.
constexpr double kWaitTolerance = 1e-5;

}  // namespace

Task::Task(Routine routine, const Referent& host, Kind kind) : m_Host(&host), m_Kind(kind) {
    Push(std::move(routine));
}

void Task::Run() {
    m_Running = true;
    while (m_Running && !HasEnded()) {
        // Copied out of the stack because resuming may push a routine and move the stack's
        // storage.
        const Routine::Coroutine innermost = m_Stack.back().m_Coroutine;
        innermost.resume();
        if (innermost.done()) m_Stack.pop_back();
    }
    m_Running = false;
    if (m_Stopped) Stop();
}

void Task::Stop() {
    m_Stopped = true;
    // A routine that stops itself is still on the call stack: Run comes back here once it has suspended.
    while (!m_Running && !m_Stack.empty()) {
        const Routine abandoned = std::move(m_Stack.back());
        // The routine leaves the stack before it is destroyed at the end of the scope, innermost
        // first, so its cleanup finds the stack in order.
        m_Stack.pop_back();
    }
}

bool Task::IsDue(Moment moment) const {
    // With the tolerance, a wait until 1.0 is due at 0.999995. A wait for another routine is over
    // once its handle turns false.
    return !HasEnded() && !m_Running && moment == m_Wait.m_Moment && Time::FrameCount() >= m_Wait.m_Frame &&
           !(Time::Now() + kWaitTolerance < m_Wait.m_Time) && !m_Wait.m_Other;
}

void Task::Push(Routine routine) {
    routine.m_Coroutine.promise().m_Task = this;
    m_Stack.push_back(std::move(routine));
}

std::suspend_always Task::Suspend(Wait wait) {
    m_Wait = std::move(wait);
    m_Running = false;
    return {};
}

void Routine::promise_type::unhandled_exception() {
    // Runs while the exception is being handled, so the bare throw passes it on to Guarded along
    // with the host.
    Guarded(m_Task->m_Host.Target(), [] { throw; });
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return await_transform(Seconds{0});
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    // Even a wait of 0 seconds resumes in the next frame at the earliest.
    return m_Task->Suspend({.m_Frame = Time::FrameCount() + 1, .m_Time = Time::Now() + wait.m_Seconds});
}

std::suspend_always Routine::promise_type::await_transform(NextFixedStep) {
    return m_Task->Suspend({.m_Moment = Task::Moment::FixedStep});
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    return m_Task->Suspend({.m_Moment = Task::Moment::EndOfFrame});
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    // If the other routine has ended, m_Running stays set and Run resumes this one at once, in the
    // same frame.
    return other ? m_Task->Suspend({.m_Other = other}) : std::suspend_always();
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    m_Task->Push(std::move(inner));
    return {};
}

RoutineHandle::operator bool() const {
    const auto task = m_Task.lock();
    return task && !task->HasEnded();
}

void RoutineHandle::Stop() const {
    if (const auto task = m_Task.lock()) task->Stop();
}

}  // namespace ebrin
