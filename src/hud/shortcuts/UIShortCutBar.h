#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "hud/slots/SlotRoles.h"
#include "world/WorldNotices.h"

namespace ebrin {

class Button;
class Sprite;
class UIDragAndDropable;

class UIShortCutBarSlot : public Component, public IDraggedView {
public:
    COMPONENT(UIShortCutBarSlot, Component, m_DragAndDropable, m_Image, m_Button)

    bool IsEmpty() const { return m_ShortcutType == ShortCutBarTypeReference::Max; }

    void OnDragged(Image& ghost) override;

    Ref<UIDragAndDropable> m_DragAndDropable;
    Ref<Image> m_Image;
    Ref<Button> m_Button;
    ShortCutBarTypeReference m_ShortcutType = ShortCutBarTypeReference::Max;
};

/// Seven buttons that open and close windows. The player arranges them by dragging.
class UIShortCutBar : public Component, public IShortCutBar {
public:
    COMPONENT(UIShortCutBar, Component, m_ShortCutBar, m_MenuIcons, m_MenuSelectedIcons, m_HighlightedSlot)

    /// Opens or closes the window of that kind.
    static void Toggle(ShortCutBarTypeReference kind);

    std::vector<ShortCutBarEntry>& ShortCuts() override { return m_ShortCuts; }
    void OnShortCutsChanged() override { m_NeedUpdate = true; }

    void OnStart() override;
    void OnFixedUpdate() override;

private:
    void UpdateIcons(UIShortCutBarSlot& slot);
    /// Hides the empty slots at the start, but for one to drop on.
    void UpdateNumberSolts();
    void MarkFreeSlots(bool marked);

    std::vector<Ref<UIShortCutBarSlot>> m_ShortCutBar;
    /// By ShortCutBarTypeReference.
    std::vector<AssetRef<Sprite>> m_MenuIcons;
    std::vector<AssetRef<Sprite>> m_MenuSelectedIcons;
    AssetRef<Sprite> m_HighlightedSlot;

    std::vector<ShortCutBarEntry> m_ShortCuts;
    bool m_NeedUpdate = false;
};

}  // namespace ebrin
