/*
 * Provides the component that the scene tests observe, and their fixture. Every Probe appends its
 * callbacks to one static string, which TakeCalls returns and empties, so the order across objects
 * can be checked.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Event.h"
#include "tests/support/WorldTest.h"

namespace ebrin {

/// Writes down every call it gets, as "object:call".
class Probe : public Component {
public:
    // Angry and Loud are separate bits, so they can be combined.
    enum class Mood { Calm, Angry = 4, Loud = 8 };

    struct Link {
        // A link must have a target to be read from a scene, whereas m_Friend may stay unset.
        Ref<SceneObject> m_Target;
        int m_Weight = 1;
        FIELDS(Link, m_Target, m_Weight)
    };

    COMPONENT(Probe, Component, m_Friend, m_Links, m_Mood, m_Label, m_Poked)
    HANDLERS(Say, Hook_First, Hook_Second)

    static std::string TakeCalls() { return std::exchange(m_Calls, {}); }
    void Say(const std::string& call) { m_Calls += (m_Calls.empty() ? "" : " ") + Object().Name() + ':' + call; }

    OptionalRef<Probe> m_Friend;
    std::vector<Link> m_Links;
    Mood m_Mood = Mood::Calm;
    std::string m_Label;
    Event<std::string> m_Poked;
    // Not listed in COMPONENT, so only code can set it.
    std::function<void()> m_OnUpdate;

private:
    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnUpdate() override {
        if (m_OnUpdate) m_OnUpdate();
    }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
    void Hook_First() { Say("first"); }
    void Hook_Second(int value) { Say(std::to_string(value)); }

    static inline std::string m_Calls;
};

class SceneTest : public WorldTest {
protected:
    // The record is static and would otherwise carry over from the test before.
    SceneTest() { Probe::TakeCalls(); }
};

}  // namespace ebrin
