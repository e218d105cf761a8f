#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Component.h"

namespace ebrin {

class Button;

/// Marks an element of the interface that can be spotlit. It carries no canvas of its own.
class TutoUIPart : public Component {
public:
    COMPONENT(TutoUIPart, Component, m_Id)

    std::int32_t m_Id = 0;
};

/// The spotlight: dims the interface and lets the player press exactly one element of it.
class TutoUIManager : public Component {
public:
    COMPONENT(TutoUIManager, Component, m_Panel, m_TutoUIPart, m_Highlight, m_Hand)

    using Callback = std::function<void()>;

    /// Has the player press each of the elements in turn, and then calls `callback`, which may be empty.
    /// False when the first cannot be spotlit; the callback then never runs.
    bool TriggerTutoUIPart(const std::vector<std::int32_t>& ids, Callback callback);
    bool TriggerTutoUIPart(std::int32_t id, Callback callback) {
        return TriggerTutoUIPart(std::vector{id}, std::move(callback));
    }

    /// False, with nothing changed, for an unknown element and for one without an active button.
    bool LaunchTuto(std::int32_t id);
    void FinishTuto();

    // Elements in the foreground are above the dimmer and take the pointer as usual. Nothing waits for a press.
    bool ToForeground(std::int32_t id);
    bool RemoveFromForeground(std::int32_t id);
    void CleanAllForeground();

    static void AddCanvasToGameObject(SceneObject& object, int sortingOrder);
    static void RemoveCanvasFromGameObject(SceneObject& object);

    void AddTutoUIPart(std::int32_t id, const Ref<TutoUIPart>& part) { l_ListTutoUI[id] = part; }

    void EnableHand() { m_Hand->SetActive(true); }
    void DisableHand() { m_Hand->SetActive(false); }

    void OnStart() override;
    void OnUpdate() override;

    /// The dimmer.
    Ref<SceneObject> m_Panel;
    Ref<SceneObject> m_Highlight;
    Ref<SceneObject> m_Hand;

private:
    Ref<TutoUIPart> PartWithId(std::int32_t id) const;

    std::vector<OptionalRef<TutoUIPart>> m_TutoUIPart;
    std::map<std::int32_t, Ref<TutoUIPart>> l_ListTutoUI;
    std::int32_t m_CurrentTutoId = 0;
    /// Set only while a press is awaited.
    Ref<Button> m_CurrentButton;
    Callback m_CurrentCallback;
    /// The elements that are still to come.
    std::deque<std::int32_t> m_CurrentList;
};

}  // namespace ebrin
