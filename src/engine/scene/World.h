#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneDirector.h"

namespace ebrin {

/// The moments of a frame at which systems work. With what lies between them, a frame runs:
///
///     Input, one scene load, OnStart,
///     for each fixed step: OnFixedUpdate, Physics, the routines that wait for it,
///     Pointer, OnUpdate, routines and timed calls, Navigation, OnLateUpdate, Animation, Audio, Network,
///     destruction, Layout, Draw, OnGuiUpdate, end-of-frame routines, destruction, FrameEnd.
///
/// New components get their OnStart before each of the update steps and before Layout.
enum class Phase { Input, Physics, Pointer, Navigation, Animation, Audio, Network, Layout, Draw, FrameEnd };

/// A part of the engine that has state of its own in each world. It outlives every component.
class System {
public:
    virtual ~System() = default;
    virtual void Step(Phase) {}
};

/// Everything that lives and the clock it lives by. There is one at a time.
class World {
public:
    World();
    ~World();

    /// Throws when there is none.
    static World& Current();
    static bool Exists();

    /// Runs one frame that lasted so long.
    void Step(double seconds);

    /// Gives every component its OnQuit.
    void NotifyQuit();

    SceneDirector& Scenes() { return *m_Scenes; }

    /// The current world's system of that class, made on first use.
    template <std::derived_from<System> T>
    static T& Get() {
        static const std::size_t slot = NewSystemSlot();
        World& world = Current();
        if (System* system = world.SystemIn(slot)) return static_cast<T&>(*system);
        return static_cast<T&>(world.AddSystem(slot, std::make_unique<T>()));
    }

    /// The components of a class and of those derived from it, oldest first, inactive ones included.
    /// Some may have died this frame. It holds until the next component is made.
    std::span<const Ref<Component>> Instances(const ComponentType& type) const;

private:
    friend class Component;
    friend class SceneObject;
    friend double Time::Now();
    friend float Time::Delta();
    friend float Time::UnscaledDelta();
    friend std::uint64_t Time::FrameCount();

    using Components = std::vector<Ref<Component>>;

    static std::size_t NewSystemSlot();
    System* SystemIn(std::size_t slot) const { return slot < m_SystemSlots.size() ? m_SystemSlots[slot] : nullptr; }
    System& AddSystem(std::size_t slot, std::unique_ptr<System> system);

    void Index(Component& component);
    void Doom(const Referent& target) { m_Doomed.emplace_back(&target); }
    /// Keeps the memory of something destroyed until the frame ends, since its own code may still be running.
    void Bury(std::unique_ptr<Referent> corpse) { m_Graveyard.push_back(std::move(corpse)); }

    void RunSystems(Phase phase);
    void RunFixedSteps();
    void StartComponents();
    void UpdateComponents(const Components& components, void (Component::*update)());
    template <auto Moment>
    void ResumeTasks();
    void DestroyDoomed();
    void ForgetTheDead();

    double m_Now = 0;
    double m_UnsteppedTime = 0;
    float m_Delta = 0;
    float m_UnscaledDelta = 0;
    std::uint64_t m_FrameCount = 0;

    std::vector<std::unique_ptr<System>> m_Systems;
    std::vector<System*> m_SystemSlots;
    std::unique_ptr<SceneDirector> m_Scenes;

    std::unordered_map<const ComponentType*, Components> m_Instances;
    Components m_Unstarted;
    Components m_FixedUpdated;
    Components m_Updated;
    Components m_LateUpdated;
    Components m_GuiUpdated;
    std::vector<std::shared_ptr<Task>> m_Tasks;
    std::vector<AnyRef> m_Doomed;
    std::vector<std::unique_ptr<Referent>> m_Graveyard;
};

}  // namespace ebrin
