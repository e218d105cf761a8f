#pragma once

#include "engine/core/Provider.h"
#include "engine/scene/Component.h"
#include "hud/slots/SlotRoles.h"

namespace ebrin {

class Button;
class UIItembar;
enum class eChatFilters : std::uint8_t;

/// What the item bar's opener asks of the chat, which has a filter for it.
class IChatFilter {
public:
    virtual eChatFilters ActiveFilter() const = 0;
    virtual void ChangeFilter(eChatFilters filter) = 0;

protected:
    ~IChatFilter() = default;
};

/// Borrows the play screen's item bar for a window, where its items can be dragged.
class UIOpenItemBar : public Component, public IItemBarOpener {
public:
    COMPONENT(UIOpenItemBar, Component, m_ButtonItemBar, m_ItemBar, m_Parent, m_ItemBarDragDock)

    static Provider<IChatFilter> m_Chat;

    bool IsOpen() const;
    static bool IsOnItemBarFilter();

    void SetParentCamera();
    void SetParentMenu();
    void SetParentForItemDrag();
    void ResetContainerPosition();
    void OpenItemBar();
    void HideItemBar();
    /// Puts the bar back on the play screen and shows it: the window is closing.
    void GiveBack();

    bool IsInFullMenu() const override;
    void OpenForDrag() override;
    void CloseAfterDrag() override;

    void OnCreate() override;

private:
    void Toggle();
    void MoveUnder(const Ref<SceneObject>& place);

    Ref<Button> m_ButtonItemBar;
    Ref<UIItembar> m_ItemBar;
    /// The bar's place on the play screen.
    Ref<SceneObject> m_Parent;
    Ref<SceneObject> m_ItemBarDragDock;
};

}  // namespace ebrin
