#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace ebrin {

class Task;

// What a routine can wait for, besides another Routine or a RoutineHandle.

/// The next frame, after every OnUpdate.
struct NextFrame {};

/// That much frame time, and at least the next frame.
struct Seconds {
    float m_Seconds;
};

/// The end of the next fixed step, once physics has run.
struct NextFixedStep {};

/// The moment after this frame is drawn.
struct EndOfFrame {};

/// Leads to a started routine or a timed call, and tests true until that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : m_Task(std::move(task)) {}

    explicit operator bool() const;

    /// Harmless on one that has ended, and from inside the routine, which then ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<Task> m_Task;
};

/// Code that waits, on the main thread. It runs once a component starts it or another routine awaits it.
/// An exception is logged and ends only that routine: whoever awaited it goes on.
///
///     Routine Toast::HideAfter(float seconds) {
///         co_await Seconds{seconds};
///         m_Panel->SetActive(false);
///     }
///
/// Take arguments by value. GCC 12 destroys lambda captures and aggregate members twice when they are written inside
/// a co_await expression: give those that own memory a name first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Task* m_Task = nullptr;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(NextFixedStep);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(const RoutineHandle& other);
        std::suspend_always await_transform(Routine&& inner);
    };

    Routine(Routine&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, {})) {}
    ~Routine() {
        if (m_Coroutine) m_Coroutine.destroy();
    }

private:
    friend class Task;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : m_Coroutine(coroutine) {}

    Coroutine m_Coroutine;
};

}  // namespace ebrin
