/*
 * Carries a component through its life. Switching and destroying both go through RefreshActivity,
 * which compares what should be running with m_Running and makes only the calls that the
 * difference needs. Routines and timed calls alike become tasks in Host, listed here so that they
 * can be stopped by kind. Destruction takes two steps: NotifyDestroyed makes the last callbacks,
 * then Retire ends the tasks.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/scene/Task.h"
#include "engine/scene/World.h"

namespace ebrin {
namespace {

Routine CallOnce(float seconds, std::function<void()> call) {
    co_await Seconds{seconds};
    call();
}

// With a period of 1, a call due at 5.0 and noticed at 5.2 is next due at 6.0. Noticed at 7.5, it
// is next due at 7.5, so missed periods do not pile up.
Routine CallRepeatedly(const Component* host, float firstAfter, float period, std::function<void()> call) {
    // Counting from the time that was due, not from the frame that noticed it, keeps the period from drifting.
    for (double due = Time::Now() + firstAfter;; due = std::max(due + period, Time::Now())) {
        co_await Seconds{static_cast<float>(due - Time::Now())};
        Guarded(host, call);
    }
}

// A copy, since a task that stops can start or end others on the same component.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void StopTasks(std::vector<std::shared_ptr<Task>> tasks, Task::Kind kind) {
    for (const auto& task : tasks) {
        if (task->Is(kind)) task->Stop();
    }
}

}  // namespace

REGISTER_COMPONENT(Component);

std::string Component::Describe() const {
    return fmt::format("{} on {}", Type().m_Name, m_Object->Path());
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    // Without an object yet, only the switch is stored.
    if (m_Object) RefreshActivity();
}

void Component::Destroy() {
    World::Current().Doom(*this);
}

void Component::DestroyNow() {
    if (m_Destroyed) return;
    // The callbacks may finish the removal themselves. The handle shows it, and no member may be
    // touched after that.
    const Ref<Component> self = this;
    NotifyDestroyed();
    if (!self) return;
    Retire();
    World::Current().Bury(m_Object->Detach(*this));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_Object->IsActiveInHierarchy()) {
        Log::Warning("{} cannot start a routine while it is inactive", Describe());
        return {};
    }
    return Host(std::make_shared<Task>(std::move(routine), *this, Task::Kind::Routine));
}

void Component::StopRoutines() {
    StopTasks(m_Tasks, Task::Kind::Routine);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return Host(std::make_shared<Task>(CallOnce(seconds, std::move(call)), *this, Task::Kind::TimedCall));
}

RoutineHandle Component::CallEvery(float firstAfter, float period, std::function<void()> call) {
    return Host(std::make_shared<Task>(CallRepeatedly(this, firstAfter, period, std::move(call)), *this,
                                       Task::Kind::TimedCall));
}

void Component::CancelCalls() {
    StopTasks(m_Tasks, Task::Kind::TimedCall);
}

RoutineHandle Component::Host(const std::shared_ptr<Task>& task) {
    if (m_Destroyed) return {};
    std::erase_if(m_Tasks, [](const auto& old) { return old->HasEnded(); });
    // Listed before it runs, so that a StopRoutines called in its first stretch finds it.
    m_Tasks.push_back(task);
    task->Run();
    // One that ends without waiting is never handed to the world, and its caller gets an empty
    // handle.
    if (task->HasEnded()) return {};
    World::Current().m_Tasks.push_back(task);
    return RoutineHandle(task);
}

std::vector<AnyRef> Component::ReferencesIn(std::string_view field) {
    std::vector<AnyRef> references;
    Type().m_VisitReferences(*this, [&](std::string_view name, AnyRef& reference, bool) {
        if (name == field) references.push_back(reference);
    });
    return references;
}

void Component::RefreshActivity() {
    if (!m_Created && !m_Destroyed && m_Object->IsActiveInHierarchy()) {
        // Set before the call, so that an OnCreate which switches the component does not get here
        // twice.
        m_Created = true;
        Guarded(this, [this] { OnCreate(); });
    }

    // Worked out only after OnCreate, which may have disabled or destroyed the component.
    const bool running = m_Enabled && !m_Destroyed && m_Object->IsActiveInHierarchy();
    if (running == m_Running) return;
    m_Running = running;
    if (running && !m_Started) World::Current().m_Unstarted.emplace_back(this);
    Guarded(this, [&] { running ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestroyed() {
    if (std::exchange(m_Destroyed, true)) return;
    // With m_Destroyed set this can only stop it: OnDisable is called if it was running, and
    // OnCreate no longer can be.
    RefreshActivity();
    if (m_Created) Guarded(this, [this] { OnDestroy(); });
}

// Clears the flags without calling OnDisable, so NotifyDestroyed has to come first.
void Component::Retire() {
    m_Destroyed = true;
    m_Running = false;
    StopRoutines();
    CancelCalls();
    Expire();
}

}  // namespace ebrin
