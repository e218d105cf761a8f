/*
 * Numbers the slots of the main menu's shortcut page and gives their buttons the matching windows.
 * This is redone each time the page is enabled. Dragging a slot hides its button, and ShowButtons
 * brings it back when the drop is announced or the page is enabled again.
 */
#include "hud/shortcuts/UIShortCutPlugin.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/runtime/Objects.h"
#include "hud/registry/UIUtils.h"
#include "hud/shortcuts/UIShortCutBar.h"
#include "hud/slots/UIDragAndDropable.h"

namespace ebrin {
namespace {

constexpr int kShortCutsToARow = 2;

}  // namespace

REGISTER_COMPONENT(UIShortCutMenuSlot);
REGISTER_COMPONENT(UIShortCutPlugin);

void UIShortCutMenuSlot::Clean(int index) {
    if (index < 0) return;
    m_DragAndDropable->SetIndex(index);
    m_Button->m_OnClick.SetListener(this, [index] {
        UIUtils::m_MainMenu->SetActive(false);
        UIShortCutBar::Toggle(static_cast<ShortCutBarTypeReference>(index));
    });
}

void UIShortCutMenuSlot::OnDragged(Image& ghost) {
    ghost.SetSprite(m_Image->GetSprite());
    UiRect::Of(ghost.Object()).SetSize(UiRect::Of(m_Image->Object()).Size());
    // Hidden until ShowButtons runs.
    m_Button->Object().SetActive(false);
}

void UIShortCutPlugin::OnCreate() {
    WorldNotices::m_ShortCutDropped.Connect(this, &UIShortCutPlugin::ShowButtons);
}

void UIShortCutPlugin::UpdateShortCut() {
    ShowButtons();
    int index = 0;
    for (const Ref<SceneObject>& row : Utils::GetAllChildren(m_Content)) {
        // Rows that do not begin with a slot, such as headings, are passed over and use up no
        // index.
        if (row->ChildCount() == 0 || !row->Child(0)->GetComponent<UIShortCutMenuSlot>()) continue;
        if (row->ChildCount() < kShortCutsToARow) return;
        // The first row of slots gets 0 and 1, the second 2 and 3. The order of rows in the scene
        // must therefore follow the enum. Both children need the slot component.
        for (int i = 0; i < kShortCutsToARow; ++i) row->Child(i)->GetComponent<UIShortCutMenuSlot>()->Clean(index++);
    }
}

void UIShortCutPlugin::ShowButtons() {
    // Inactive objects are included because the hidden buttons are the ones to bring back.
    for (const Ref<Button>& button : Object().GetComponentsInChildren<Button>(Inactive::Include)) {
        button->Object().SetActive(true);
    }
}

}  // namespace ebrin
