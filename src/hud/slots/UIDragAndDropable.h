#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "foundation/records/Notices.h"

namespace ebrin {

class Image;
class InterfaceAudioTrigger;
class UiRect;

/// The handle of a slot, lying over its view. Its object's tag is the kind of the slot, and its name the index.
///
/// It knows nothing of what slots hold. A drop sends "OnDragAndDrop_<kind>_<kind>" to the local player, and a drag
/// that ends on no slot "OnDragAndClear_<kind>".
class UIDragAndDropable : public Component,
                          public PressHandler,
                          public ClickHandler,
                          public DragHandler,
                          public DropHandler {
public:
    COMPONENT(UIDragAndDropable, Component, button, drageePrefab, dragable, dropable, m_InScollRect, m_SpeedDrag,
              m_InterfaceAudioTrigger)
    HANDLERS(OnDrag_BagPanel)

    /// How long the item bar stays after a drop, so that the player sees the result.
    static constexpr float m_WaitForEndDrag = 1;

    /// The drag of a menu shortcut has begun (true) or ended.
    static Signal<bool> m_OnShortCutDrag;

    MouseButton button = MouseButton::Left;
    bool dragable = true;
    bool dropable = true;
    /// The ghost.
    Ref<SceneObject> currentlyDragged;
    /// In a scrolling list a drag begins with a short hold, and a quick swipe scrolls.
    OptionalRef<UiRect> m_InScollRect;

    /// 0 for a name that is not a number.
    int Index() const;
    void SetIndex(int index);
    bool IsInScrollRect() const { return static_cast<bool>(m_InScollRect); }

    /// For a slot of the full-screen menu, unless the touch tutorial has not come that far.
    void OpenItemBar();
    /// After the delay for a drop that landed, and else at once. Ignored while another close is pending.
    void CloseItemBarOnDrop(bool isSuccessfulDrop, float waitForEndDrag);

    void OnLateUpdate() override;
    void OnDisable() override;

    bool Wants(PointerAction action) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    /// Unfolds the skill bar when the ghost passes over its button.
    void OnDrag_BagPanel(Ref<SceneObject> ghost);

    bool IsShortCut() const;
    bool DragsWith(const PointerEvent& event) const { return dragable && event.m_Button == button; }
    void ClickView(const PointerEvent& event);
    Routine Hold();
    void EndHold();
    void ScrollList(Vec2 movement);
    void CreateGhost();
    void Play(InterfaceSfxType sound) const;
    void CloseItemBar();

    Ref<Image> drageePrefab;
    /// The hold, in seconds.
    float m_SpeedDrag = 0.1f;
    OptionalRef<InterfaceAudioTrigger> m_InterfaceAudioTrigger;

    bool m_IsInUIBag = false;
    bool draggedToSlot = false;
    bool m_Holding = false;
    bool m_IsPressed = false;
    bool m_WasReleased = false;
    /// The press has been a click or a drag already, so its release is not a click.
    bool m_IsPressSpent = false;
    Vec2 m_PointerPosition;
    Vec2 m_StartDragPointerPosition;
    RoutineHandle m_HoldingCoroutine;
    RoutineHandle m_CloseItemBarCoroutine;
};

}  // namespace ebrin
