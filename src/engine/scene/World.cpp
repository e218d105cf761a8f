/*
 * Drives a frame from Step, which runs systems, component calls and tasks in a fixed order.
 * StartComponents puts a component on the update lists as it starts. Destroyed ones leave empty
 * Refs there, which the walks skip until ForgetTheDead sweeps them out at the end of the frame.
 * Queued destruction is carried out at two points of the frame.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Task.h"

namespace ebrin {
namespace {

// A stall must not turn into a burst of fixed steps that stalls the next frame too.
constexpr double kLongestFrame = 1.0 / 3;

World* currentWorld = nullptr;

}  // namespace

World::World() {
    if (currentWorld) throw std::logic_error("there is a world already");
    // Set before the director is made, so that World::Current already answers while it is built.
    currentWorld = this;
    m_Scenes = std::make_unique<SceneDirector>();
}

World::~World() {
    // Scenes close first, while tasks and systems still exist. Systems go last, the newest first,
    // and the current world is cleared only after them.
    m_Scenes->CloseEverything();
    m_Tasks.clear();
    m_Graveyard.clear();
    while (!m_Systems.empty()) {
        const std::unique_ptr<System> last = std::move(m_Systems.back());
        m_Systems.pop_back();
        // The slot is emptied before the system is destroyed at the end of the scope, so it never
        // points at a dead one.
        std::ranges::replace(m_SystemSlots, last.get(), static_cast<System*>(nullptr));
    }
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("there is no world");
    return *currentWorld;
}

bool World::Exists() {
    return currentWorld != nullptr;
}

void World::Step(double seconds) {
    ++m_FrameCount;
    m_UnscaledDelta = static_cast<float>(seconds);
    // After a stall of 2 seconds UnscaledDelta reports 2, while Delta and the clock move by a
    // third of a second.
    seconds = std::min(seconds, kLongestFrame);
    m_Delta = static_cast<float>(seconds);
    m_Now += seconds;
    m_UnsteppedTime += seconds;

    RunSystems(Phase::Input);
    m_Scenes->RunNextRequest();
    StartComponents();
    RunFixedSteps();
    RunSystems(Phase::Pointer);
    UpdateComponents(m_Updated, &Component::OnUpdate);
    ResumeTasks<Task::Moment::Update>();
    RunSystems(Phase::Navigation);
    UpdateComponents(m_LateUpdated, &Component::OnLateUpdate);
    RunSystems(Phase::Animation);
    RunSystems(Phase::Audio);
    RunSystems(Phase::Network);
    StartComponents();
    // Runs ahead of Layout and Draw, so what was doomed earlier in the frame is gone before it
    // would be drawn. The second call takes care of what the GUI calls and end-of-frame tasks
    // doom.
    DestroyDoomed();
    RunSystems(Phase::Layout);
    RunSystems(Phase::Draw);
    UpdateComponents(m_GuiUpdated, &Component::OnGuiUpdate);
    ResumeTasks<Task::Moment::EndOfFrame>();
    DestroyDoomed();
    RunSystems(Phase::FrameEnd);
    ForgetTheDead();
}

void World::NotifyQuit() {
    const auto everything = Instances(Component::StaticType());
    // Walks a copy, as OnQuit may add components and so move the list that the span looks into.
    for (const Ref<Component>& component : Components(everything.begin(), everything.end())) {
        if (component && component->m_Created) Guarded(component.Get(), [&] { component->OnQuit(); });
    }
}

std::span<const Ref<Component>> World::Instances(const ComponentType& type) const {
    const auto found = m_Instances.find(&type);
    if (found == m_Instances.end()) return {};
    // The span holds only until the list changes, and it may contain empty Refs until the frame
    // ends.
    return found->second;
}

std::size_t World::NewSystemSlot() {
    // Shared by all worlds, so a slot number stays valid when one world follows another.
    static std::size_t slots = 0;
    return slots++;
}

System& World::AddSystem(std::size_t slot, std::unique_ptr<System> system) {
    if (slot >= m_SystemSlots.size()) m_SystemSlots.resize(slot + 1);
    m_SystemSlots[slot] = system.get();
    return *m_Systems.emplace_back(std::move(system));
}

void World::Index(Component& component) {
    // Listed under its own type and each base type, so asking for a base finds the derived ones
    // too.
    for (const ComponentType* type = &component.Type(); type; type = type->m_Base) {
        m_Instances[type].emplace_back(component);
    }
}

// The loops below go by index because what they call may add to the list.

void World::RunSystems(Phase phase) {
    for (std::size_t i = 0; i < m_Systems.size(); ++i) Guarded(nullptr, [&] { m_Systems[i]->Step(phase); });
}

void World::RunFixedSteps() {
    // Delta reports the fixed step while the loop runs, and the frame's own length is put back
    // afterwards.
    const float frameDelta = std::exchange(m_Delta, Time::kFixedStep);
    // The remainder carries over: 0.05 seconds give two steps and leave about 0.01 for the next
    // frame.
    for (; m_UnsteppedTime >= Time::kFixedStep; m_UnsteppedTime -= Time::kFixedStep) {
        UpdateComponents(m_FixedUpdated, &Component::OnFixedUpdate);
        RunSystems(Phase::Physics);
        ResumeTasks<Task::Moment::FixedStep>();
    }
    m_Delta = frameDelta;
}

void World::StartComponents() {
    for (std::size_t i = 0; i < m_Unstarted.size(); ++i) {
        Component* const component = m_Unstarted[i].Get();
        // The order matters: m_Started is set only on a component that is running, so one passed
        // over here as not running can still start later.
        if (!component || !component->m_Running || std::exchange(component->m_Started, true)) continue;

        const ComponentType& type = component->Type();
        if (type.m_HasFixedUpdate) m_FixedUpdated.emplace_back(component);
        if (type.m_HasUpdate) m_Updated.emplace_back(component);
        if (type.m_HasLateUpdate) m_LateUpdated.emplace_back(component);
        if (type.m_HasGuiUpdate) m_GuiUpdated.emplace_back(component);
        Guarded(component, [&] { component->OnStart(); });
    }
    m_Unstarted.clear();
}

void World::UpdateComponents(const Components& components, void (Component::*update)()) {
    // Gives components created by earlier calls their OnStart before this round of updates. It is
    // also what makes the lists grow, so it has to finish before the walk starts.
    StartComponents();
    for (const Ref<Component>& handle : components) {
        Component* const component = handle.Get();
        if (component && component->m_Running) Guarded(component, [&] { (component->*update)(); });
    }
}

template <auto Moment>
void World::ResumeTasks() {
    // The count is taken once, so a task started during this pass is not resumed in it.
    for (std::size_t i = 0, waiting = m_Tasks.size(); i < waiting; ++i) {
        if (Task& task = *m_Tasks[i]; task.IsDue(Moment)) task.Run();
    }
}

void World::DestroyDoomed() {
    // A callback may doom more objects, and those are reached in the same pass. A target that has
    // died meanwhile, perhaps with its parent, comes back null.
    for (std::size_t i = 0; i < m_Doomed.size(); ++i) {
        Referent* const target = m_Doomed[i].Target();
        if (auto* object = dynamic_cast<SceneObject*>(target)) {
            object->DestroyNow();
        } else if (target) {
            static_cast<Component*>(target)->DestroyNow();
        }
    }
    m_Doomed.clear();
}

void World::ForgetTheDead() {
    // Ended tasks are removed here and not while ResumeTasks walks the list, which would shift its
    // indexes.
    std::erase_if(m_Tasks, [](const auto& task) { return task->HasEnded(); });
    if (m_Graveyard.empty()) return;

    // The member is already empty when the old contents are destroyed, so anything buried during
    // that goes into a fresh list.
    std::exchange(m_Graveyard, {});
    for (Components* components : {&m_FixedUpdated, &m_Updated, &m_LateUpdated, &m_GuiUpdated}) {
        std::erase(*components, nullptr);
    }
    for (auto& [type, components] : m_Instances) std::erase(components, nullptr);
}

double Time::Now() {
    return World::Current().m_Now;
}

float Time::Delta() {
    return World::Current().m_Delta;
}

float Time::UnscaledDelta() {
    return World::Current().m_UnscaledDelta;
}

std::uint64_t Time::FrameCount() {
    return World::Current().m_FrameCount;
}

}  // namespace ebrin
