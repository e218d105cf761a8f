#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace ebrin {

/// A started routine with the routines it is awaiting, and what the innermost waits for.
class Task {
public:
    enum class Kind { Routine, TimedCall };
    enum class Moment { Update, FixedStep, EndOfFrame };

    Task(Routine routine, const Referent& host, Kind kind);

    /// Runs up to the next wait.
    void Run();
    void Stop();

    bool IsDue(Moment moment) const;
    bool HasEnded() const { return m_Stopped || m_Stack.empty(); }
    bool Is(Kind kind) const { return m_Kind == kind; }

private:
    friend struct Routine::promise_type;

    struct Wait {
        Moment m_Moment = Moment::Update;
        std::uint64_t m_Frame = 0;
        double m_Time = 0;
        RoutineHandle m_Other;
    };

    void Push(Routine routine);
    std::suspend_always Suspend(Wait wait);

    std::vector<Routine> m_Stack;
    AnyRef m_Host;
    Kind m_Kind;
    Wait m_Wait;
    bool m_Running = false;
    bool m_Stopped = false;
};

}  // namespace ebrin
