#pragma once

#include "engine/scene/Component.h"
#include "hud/slots/SlotRoles.h"

namespace ebrin {

class Button;
class UIDragAndDropable;

/// One window on the main menu's page: its button opens it, and its icon can be dragged to the shortcut bar.
class UIShortCutMenuSlot : public Component, public IDraggedView {
public:
    COMPONENT(UIShortCutMenuSlot, Component, m_DragAndDropable, m_Image, m_Button)

    /// The index is the ShortCutBarTypeReference that it stands for.
    void Clean(int index);

    void OnDragged(Image& ghost) override;

    Ref<UIDragAndDropable> m_DragAndDropable;
    Ref<Image> m_Image;
    Ref<Button> m_Button;
};

/// The page of shortcuts: rows of two, in the order of their kinds.
class UIShortCutPlugin : public Component {
public:
    COMPONENT(UIShortCutPlugin, Component, m_Content)

    void UpdateShortCut();

    void OnCreate() override;
    void OnEnable() override { UpdateShortCut(); }

private:
    void ShowButtons();

    Ref<SceneObject> m_Content;
};

}  // namespace ebrin
