#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace ebrin {

class Image;
class Sprite;
struct InputEvent;

/// A control. Its image lights up under the pointer and darkens when pressed, or shows a sprite for that state.
///
/// It has three separate switches: its object's; its own, without which it looks as usual and lets the pointer
/// through; and being interactable, without which it looks disabled and swallows the pointer.
class Selectable : public Component, public PressHandler {
public:
    COMPONENT(Selectable, Component, m_Interactable, m_TargetGraphic, m_HighlightedSprite, m_SelectedSprite,
              m_DisabledSprite)
    HANDLERS(SetInteractable, Select)

    AssetRef<Sprite> m_HighlightedSprite;
    AssetRef<Sprite> m_SelectedSprite;
    AssetRef<Sprite> m_DisabledSprite;

    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool IsUsable() const { return m_Interactable && IsActiveAndEnabled(); }

    /// The image that shows the state: the object's own, until it is set.
    Ref<Image> TargetGraphic() const { return m_TargetGraphic; }
    void SetTargetGraphic(const Ref<Image>& image);

    /// Makes it the event system's selection.
    void Select();
    bool IsSelected() const;

    /// How strongly what lies under it is drawn.
    float ContentAlpha() const;

    // The event system's calls.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnInput(const InputEvent&) {}

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

protected:
    bool Accepts(const PointerEvent& event) const { return m_Interactable && event.m_Button == MouseButton::Left; }

    /// Whether the pointer lights and darkens the image.
    virtual bool ReactsToPointer() const { return true; }

private:
    bool m_Interactable = true;
    OptionalRef<Image> m_TargetGraphic;
};

}  // namespace ebrin
