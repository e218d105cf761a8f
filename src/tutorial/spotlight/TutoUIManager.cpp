/*
 * Spotlights interface elements one after another and clicks their buttons for the player. Parts
 * are registered by id; TriggerTutoUIPart launches the first and queues the rest, OnUpdate waits
 * for a press within the button's bounds, and FinishTuto clicks it and goes on to the next id or
 * to the callback. m_CurrentButton holds the state: while it is empty, no press is awaited. The
 * foreground methods use the same dimmer.
 */
#include "tutorial/spotlight/TutoUIManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "world/WorldNotices.h"

namespace ebrin {
namespace {

constexpr int kForegroundOrder = 2;
// Above the foreground's order, so that a spotlit element is drawn over those in the foreground.
constexpr int kSpotlightOrder = 3;

}  // namespace

REGISTER_COMPONENT(TutoUIPart);
REGISTER_COMPONENT(TutoUIManager);

bool TutoUIManager::TriggerTutoUIPart(const std::vector<std::int32_t>& ids, Callback callback) {
    // Launching comes first, so a refusal leaves the queue and callback of a running sequence
    // untouched. With ids 4, 7 and 9, 4 is launched here and 7 and 9 are queued.
    if (ids.empty() || !LaunchTuto(ids.front())) return false;
    m_CurrentCallback = std::move(callback);
    m_CurrentList.assign(ids.begin() + 1, ids.end());
    return true;
}

bool TutoUIManager::LaunchTuto(std::int32_t id) {
    const Ref<TutoUIPart> part = PartWithId(id);
    if (!part || !part->Object().IsActiveInHierarchy()) return false;
    const auto button = part->Object().GetComponentInChildren<Button>();
    if (!button) return false;

    // Needed only when a spotlight replaces one still waiting for its press; FinishTuto lowers its
    // own element.
    if (const auto earlier = PartWithId(m_CurrentTutoId); earlier && m_CurrentButton) Canvas::Lower(earlier->Object());
    m_Panel->SetActive(true);
    m_Highlight->SetActive(true);
    // The dimmer goes on taking the pointer, so that the press is not also a click.
    Canvas::Lift(part->Object(), kSpotlightOrder, /*takesPointer=*/false);
    m_CurrentTutoId = id;
    m_CurrentButton = button;
    return true;
}

void TutoUIManager::FinishTuto() {
    // Emptied before the click, so that handlers run by it find no press awaited.
    const Ref<Button> button = std::exchange(m_CurrentButton, {});
    const Ref<TutoUIPart> part = PartWithId(m_CurrentTutoId);
    m_Panel->SetActive(false);
    m_Highlight->SetActive(false);
    // Emitted by hand, as the lifted element does not take the pointer itself.
    if (button) button->m_OnClick.Emit();
    if (part) Canvas::Lower(part->Object());

    if (!m_CurrentList.empty()) {
        LaunchTuto(m_CurrentList.front());
        m_CurrentList.pop_front();
    } else if (const Callback callback = m_CurrentCallback) {
        callback();  // A copy, since it usually asks for the next spotlight.
    }
}

bool TutoUIManager::ToForeground(std::int32_t id) {
    const Ref<TutoUIPart> part = PartWithId(id);
    if (!part) return false;
    m_Panel->SetActive(true);
    AddCanvasToGameObject(part->Object(), kForegroundOrder);
    return true;
}

bool TutoUIManager::RemoveFromForeground(std::int32_t id) {
    const Ref<TutoUIPart> part = PartWithId(id);
    if (!part) return false;
    RemoveCanvasFromGameObject(part->Object());
    m_Panel->SetActive(false);
    // Otherwise OnUpdate would await a press on an element that is no longer lifted, as soon as
    // the panel showed again.
    if (id == m_CurrentTutoId) m_CurrentButton = {};
    return true;
}

void TutoUIManager::CleanAllForeground() {
    for (const auto& [id, part] : l_ListTutoUI) RemoveFromForeground(id);
}

void TutoUIManager::AddCanvasToGameObject(SceneObject& object, int sortingOrder) {
    Canvas::Lift(object, sortingOrder, /*takesPointer=*/true);
}

void TutoUIManager::RemoveCanvasFromGameObject(SceneObject& object) {
    Canvas::Lower(object);
}

void TutoUIManager::OnStart() {
    for (const Ref<TutoUIPart>& part : m_TutoUIPart) {
        // A later part with the same id replaces the earlier one.
        if (part) AddTutoUIPart(part->m_Id, part);
    }
    WorldNotices::m_TutorialPartRequested.Connect(this, [this](int id) { TriggerTutoUIPart(id, nullptr); });
}

void TutoUIManager::OnUpdate() {
    if (!m_CurrentButton || !m_Panel->IsActive()) return;

    // Every frame, since the element may be in a menu that is still sliding open.
    const Rect bounds = UiRect::Of(m_CurrentButton->Object()).WorldRect();
    // The size is set before scaling, so the world size is divided by the scale: 200 wide at scale
    // 2 is set as 100.
    UiRect::Of(*m_Highlight).SetSize(bounds.Size() / Vec2(Object().Scale()));
    m_Highlight->SetPosition(bounds.Center());

    if (Input::GetMouseButtonDown(MouseButton::Left) && bounds.Contains(Input::MousePosition())) FinishTuto();
}

Ref<TutoUIPart> TutoUIManager::PartWithId(std::int32_t id) const {
    const auto found = l_ListTutoUI.find(id);
    return found == l_ListTutoUI.end() ? nullptr : found->second;
}

}  // namespace ebrin
