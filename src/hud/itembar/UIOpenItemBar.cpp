/*
 * Moves one item bar between its place on the play screen, this object and a drag dock, rather
 * than keeping a bar for each. Parent, dragging and visibility are separate states: SetParentMenu
 * and SetParentCamera change the first two, SetParentForItemDrag only the parent, and HideItemBar
 * only the visibility.
 */
#include "hud/itembar/UIOpenItemBar.h"

#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/records/Notices.h"
#include "foundation/records/Social.h"
#include "hud/itembar/UIItembar.h"
#include "hud/menu/UIFullMenu.h"
#include "hud/registry/UIUtils.h"

namespace ebrin {

REGISTER_COMPONENT(UIOpenItemBar);

Provider<IChatFilter> UIOpenItemBar::m_Chat;

void UIOpenItemBar::OnCreate() {
    m_ButtonItemBar->m_OnClick.SetListener(this, &UIOpenItemBar::Toggle);
}

void UIOpenItemBar::Toggle() {
    if (IsOpen()) return SetParentCamera();
    // The chat is optional; without one the bar is still opened.
    if (IChatFilter* chat = m_Chat.Get()) chat->ChangeFilter(eChatFilters::ItemBar);
    OpenForDrag();
}

bool UIOpenItemBar::IsOpen() const {
    return m_ItemBar->Object().Parent() == &Object();
}

bool UIOpenItemBar::IsOnItemBarFilter() {
    const IChatFilter* chat = m_Chat.Get();
    return chat && chat->ActiveFilter() == eChatFilters::ItemBar;
}

void UIOpenItemBar::SetParentCamera() {
    m_ItemBar->DisableDragAndDrop();
    MoveUnder(m_Parent);
}

void UIOpenItemBar::SetParentMenu() {
    m_ItemBar->EnableDragandDrop();
    MoveUnder(&Object());
}

void UIOpenItemBar::SetParentForItemDrag() {
    MoveUnder(m_ItemBarDragDock);
}

void UIOpenItemBar::MoveUnder(const Ref<SceneObject>& place) {
    m_ItemBar->Object().SetParent(place);
    // The offset is relative to the parent, so it is cleared after the move to put the bar at its
    // new parent's own place.
    ResetContainerPosition();
}

void UIOpenItemBar::ResetContainerPosition() {
    UiRect::Of(m_ItemBar->Object()).SetOffset({});
}

void UIOpenItemBar::OpenItemBar() {
    SetParentMenu();
    m_ItemBar->Object().SetActive(true);
}

void UIOpenItemBar::HideItemBar() {
    m_ItemBar->Object().SetActive(false);
}

// Ends like CloseAfterDrag, with the bar back and dragging off, but leaves it visible.
void UIOpenItemBar::GiveBack() {
    SetParentCamera();
    m_ItemBar->Object().SetActive(true);
}

bool UIOpenItemBar::IsInFullMenu() const {
    return UIUtils::m_UIFullMenu && UIUtils::m_UIFullMenu->m_Panel->IsActive();
}

// The first call switches dragging and the bar on; the second only changes the parent, so both
// stay on in the dock.
void UIOpenItemBar::OpenForDrag() {
    OpenItemBar();
    SetParentForItemDrag();
}

void UIOpenItemBar::CloseAfterDrag() {
    SetParentCamera();
    HideItemBar();
}

}  // namespace ebrin
