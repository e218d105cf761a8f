/*
 * Turns pointer events on a slot into a ghost that follows the pointer and a message to the local
 * player. A press records where it happened; a drag or, in a scrolling list, a short hold then
 * creates the ghost. OnDrop runs on the target and marks the source as landed, and OnEndDrag on
 * the source reads that mark to choose between a finished move and a clear. Presses and clicks are
 * passed on to the parent, because the handle lies over the view that should receive them.
 * OnLateUpdate and OnDisable tidy up whatever a press leaves behind.
 */
#include "hud/slots/UIDragAndDropable.h"

#include "appearance/audio/InterfaceAudioTrigger.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/pointer/Dispatch.h"
#include "engine/ui/widgets/ScrollView.h"
#include "foundation/runtime/Objects.h"
#include "foundation/runtime/TutorialFlags.h"
#include "foundation/text/Parsing.h"
#include "hud/skills/UIOpenSkillBar.h"
#include "hud/slots/SlotRoles.h"
#include "world/WorldNotices.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

/// A movement of more than this, in pixels squared, is a swipe.
constexpr float kSwipeLengthSquared = 35;

// Climbs from the handle's own object to the root and returns the nearest component with that
// role, or null if there is none.
template <class Role>
Role* RoleAbove(const Component& handle) {
    for (Ref<SceneObject> object = handle.Object(); object; object = object->Parent()) {
        if (Role* role = object->FindInterface<Role>()) return role;
    }
    return nullptr;
}

// Without a local player the message is dropped.
void TellLocalPlayer(const std::string& message, const std::any& argument) {
    if (const Ref<Player> player = Utils::ClientLocalPlayer()) player->Object().SendMessage(message, argument);
}

}  // namespace

REGISTER_COMPONENT(UIDragAndDropable);

Signal<bool> UIDragAndDropable::m_OnShortCutDrag;

int UIDragAndDropable::Index() const {
    return Extensions::ToInt(Object().Name());
}

void UIDragAndDropable::SetIndex(int index) {
    Object().SetName(std::to_string(index));
}

bool UIDragAndDropable::IsShortCut() const {
    return Object().Tag() == "ShortCutMenuSlot" || Object().Tag() == "ShortCutBarSlot";
}

// A release is acted on last, since the drop that follows it still needs the hold.
void UIDragAndDropable::OnLateUpdate() {
    // The exchange lets each release be handled once.
    if (!std::exchange(m_WasReleased, false)) return;
    m_IsPressed = false;
    EndHold();
    ebrin::Destroy(currentlyDragged);
}

void UIDragAndDropable::OnDisable() {
    // The ghost hangs under the root, not under this slot, so it would stay on screen if the slot
    // alone were disabled.
    ebrin::Destroy(currentlyDragged);
    m_HoldingCoroutine.Stop();
    m_CloseItemBarCoroutine.Stop();
    m_Holding = m_IsPressed = m_WasReleased = draggedToSlot = false;
}

// A slot with nothing to drag stays out of the way, so that a finger that slips on its button still presses it.
bool UIDragAndDropable::Wants(PointerAction action) const {
    return action == PointerAction::Drop || dragable || m_IsPressed || IsInScrollRect();
}

void UIDragAndDropable::OnPointerDown(const PointerEvent& event) {
    const IItemBarOpener* opener = RoleAbove<IItemBarOpener>(*this);
    // Looked up afresh on each press and then kept, so the later steps of the drag agree on
    // whether there is an item bar to open and close.
    m_IsInUIBag = opener && opener->IsInFullMenu();
    m_IsPressed = true;
    m_WasReleased = m_IsPressSpent = false;
    m_PointerPosition = event.m_Position;
    Dispatch::SendUp(Object().Parent(), &PressHandler::OnPointerDown, event);
}

void UIDragAndDropable::OnPointerUp(const PointerEvent& event) {
    m_WasReleased = true;
    m_PointerPosition = event.m_Position;
    Dispatch::SendUp(Object().Parent(), &PressHandler::OnPointerUp, event);
}

void UIDragAndDropable::OnPointerClick(const PointerEvent& event) {
    if (!m_IsPressSpent) ClickView(event);
}

void UIDragAndDropable::ClickView(const PointerEvent& event) {
    // Marks the press as used, so that the release does not send the view a second click.
    m_IsPressSpent = true;
    Dispatch::SendUp(Object().Parent(), &ClickHandler::OnPointerClick, event);
}

void UIDragAndDropable::OnInitializePotentialDrag(const PointerEvent& event) {
    // A hold already under way is not restarted by another button.
    if (m_Holding) return;
    if (event.m_Button == MouseButton::Left && IsInScrollRect()) {
        m_StartDragPointerPosition = event.m_Position;
        m_HoldingCoroutine = StartRoutine(Hold());
        // In a list the view gets its click at the press, before it is known whether a hold or a
        // swipe follows.
        ClickView(event);
    } else if (event.m_Button == MouseButton::Right) {
        ClickView(event);
    }
}

Routine UIDragAndDropable::Hold() {
    // A release or a swipe before this time is up stops the routine through EndHold, and no ghost
    // appears.
    co_await Seconds{m_SpeedDrag};
    m_Holding = true;
    CreateGhost();
}

void UIDragAndDropable::EndHold() {
    m_HoldingCoroutine.Stop();
    m_Holding = false;
    // A pointer still at the spot of the press closes at once the bar that the hold may have
    // opened, without waiting for an OnEndDrag.
    if (m_IsInUIBag && m_PointerPosition == m_StartDragPointerPosition) CloseItemBarOnDrop(false, m_WaitForEndDrag);
}

void UIDragAndDropable::OnBeginDrag(const PointerEvent& event) {
    m_IsPressSpent = true;
    m_PointerPosition = event.m_Position;
    if (IsShortCut()) m_OnShortCutDrag.Emit(true);
    // In a list the ghost comes from Hold instead.
    if (!IsInScrollRect() && DragsWith(event)) CreateGhost();
}

void UIDragAndDropable::CreateGhost() {
    if (!dragable) return;
    Play(InterfaceSfxType::GenericDrag);
    // One ghost at a time: an earlier one goes before its reference is overwritten.
    ebrin::Destroy(currentlyDragged);
    const Ref<Image> ghost = Instantiate(drageePrefab, Object().Root());
    currentlyDragged = ghost->Object();
    // The view supplies the picture, since the handle does not know what the slot holds.
    if (IDraggedView* view = RoleAbove<IDraggedView>(*this)) view->OnDragged(*ghost);
    currentlyDragged->SetPosition(m_PointerPosition);
}

void UIDragAndDropable::OnDrag(const PointerEvent& event) {
    m_PointerPosition = event.m_Position;
    // The movement is that of one event, not of the whole drag: (5, 3) gives 34 and is ignored,
    // (6, 0) gives 36 and scrolls. Once the hold is complete the list no longer scrolls.
    if (IsInScrollRect() && !m_Holding && glm::dot(event.m_Delta, event.m_Delta) > kSwipeLengthSquared) {
        ScrollList(event.m_Delta);
    }
    if (currentlyDragged && DragsWith(event)) {
        currentlyDragged->SetPosition(event.m_Position);
        // OnDrag_BagPanel has no direct call here; it is listed in HANDLERS and its name starts
        // with this prefix, so keep the two in step.
        Utils::InvokeMany<UIDragAndDropable>(*this, "OnDrag_", currentlyDragged);
    }
}

void UIDragAndDropable::ScrollList(Vec2 movement) {
    const Ref<ScrollView> list = Object().GetComponentInParents<ScrollView>();
    if (!list) return;
    // At least 1 each way, so that a list without size does not divide by zero.
    const Vec2 size = glm::max(m_InScollRect->Size(), Vec2(1));
    list->SetVerticalPosition(list->VerticalPosition() - movement.y / size.x);
    list->SetHorizontalPosition(list->HorizontalPosition() - movement.x / size.y);
    // Scrolling cancels the pending hold, so no ghost appears in mid-swipe.
    EndHold();
}

void UIDragAndDropable::OnDrag_BagPanel(Ref<SceneObject> ghost) {
    const Ref<UIOpenSkillBar> opener = Object().GetComponentInParents<UIOpenSkillBar>();
    if (opener && !opener->IsOpen() && opener->IsOverButton(ghost->Position2D())) opener->OpenSkillBar();
}

void UIDragAndDropable::OnDrop(const PointerEvent& event) {
    m_Holding = false;
    if (!dropable || event.m_Button != button) return;

    const Ref<UIDragAndDropable> source = event.m_Dragged->GetComponent<UIDragAndDropable>();
    // The source is judged by its own button and hold: from a list, a drop counts only after a
    // completed hold.
    if (!source || !source->DragsWith(event) || (source->IsInScrollRect() && !source->m_Holding)) return;
    // Set before the check for the same slot, so that outside a list a drop back onto its own slot
    // counts as landed and clears nothing.
    source->draggedToSlot = true;
    if (source == this) return;

    Play(InterfaceSfxType::GenericDrop);
    const SlotMove move{source->Index(), Index()};
    // Slot 2 tagged ShortCutBarSlot dropped on slot 5 tagged ShortCutMenuSlot sends
    // "OnDragAndDrop_ShortCutBarSlot_ShortCutMenuSlot" with 2 and 5. Renaming a tag therefore
    // changes which message is sent.
    const std::string message = "OnDragAndDrop_" + source->Object().Tag() + "_" + Object().Tag();
    Log::Info("-------> {} : {} to {}", message, move.m_From, move.m_To);
    TellLocalPlayer(message, move);
}

void UIDragAndDropable::OnEndDrag(const PointerEvent& event) {
    // Read and reset before any return, so the mark cannot leak into the next drag.
    const bool hasLanded = std::exchange(draggedToSlot, false);
    m_Holding = false;
    ebrin::Destroy(currentlyDragged);
    // Comes before the button check, as in OnBeginDrag, so every true emitted there gets its false
    // here.
    if (IsShortCut()) {
        m_OnShortCutDrag.Emit(false);
        WorldNotices::m_ShortCutDropped.Emit();
    }
    if (!DragsWith(event)) return;

    if (!hasLanded) TellLocalPlayer("OnDragAndClear_" + Object().Tag(), Index());
    if (m_IsInUIBag) CloseItemBarOnDrop(hasLanded, m_WaitForEndDrag);
}

void UIDragAndDropable::Play(InterfaceSfxType sound) const {
    if (!m_InterfaceAudioTrigger) return;
    // The trigger plays the sound it holds, so this must be set first.
    m_InterfaceAudioTrigger->m_InterfaceSfx = sound;
    m_InterfaceAudioTrigger->PlaySFX();
}

void UIDragAndDropable::OpenItemBar() {
    const TutorialFlags& tutorial = TutorialFlags::m_Current;
    if (!m_IsInUIBag || (tutorial.m_TouchInProgress && !tutorial.m_ItemBarEnable)) return;
    if (IItemBarOpener* opener = RoleAbove<IItemBarOpener>(*this)) opener->OpenForDrag();
}

void UIDragAndDropable::CloseItemBarOnDrop(bool isSuccessfulDrop, float waitForEndDrag) {
    if (m_CloseItemBarCoroutine) return;
    if (isSuccessfulDrop) {
        m_CloseItemBarCoroutine = CallAfter(waitForEndDrag, [this] { CloseItemBar(); });
    } else {
        CloseItemBar();
    }
}

void UIDragAndDropable::CloseItemBar() {
    if (IItemBarOpener* opener = RoleAbove<IItemBarOpener>(*this)) opener->CloseAfterDrag();
}

}  // namespace ebrin
