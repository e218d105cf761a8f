#pragma once

#include <vector>

#include "hud/slots/UIBagSlot.h"

namespace ebrin {

class UIItemInformation;

/// A grid of items in pages, one of which is selected and shown in detail. It switches its own object.
class UIItemPages : public Component {
public:
    COMPONENT(UIItemPages, Component, m_Content, m_SlotPrefab, m_LeftArrow, m_RightArrow, m_Pagination,
              m_UIItemInformationCache)
    HANDLERS(PageUp, PageDown)

    /// Slots on a page.
    static constexpr int m_BagSize = 40;

    void Show();
    void Hide();
    void PageUp();
    void PageDown();
    virtual int MaxPage() const = 0;

    void SelectSlot(int position);
    void UnSelectSlot();

    void OnEnable() override;

    Ref<SceneObject> m_Content;
    OptionalRef<UIItemInformation> m_UIItemInformationCache;

protected:
    virtual int& CurrentPage() const = 0;
    virtual void Refresh() = 0;

    /// Shows the current page of that many places, and gives its slots, all empty.
    const std::vector<Ref<UIBagSlot>>& ShowEmptyPage(int places);
    /// False for an item without a visual, which is not shown.
    bool ShowItem(int position, const Item& item, UIBagSlot::eInventoryType kind);

private:
    void HideDetails();

    Ref<UIBagSlot> m_SlotPrefab;
    OptionalRef<SceneObject> m_LeftArrow;
    OptionalRef<SceneObject> m_RightArrow;
    OptionalRef<Text> m_Pagination;

    std::vector<Ref<UIBagSlot>> m_Slots;
    std::int32_t m_SelectedSlot = -1;
};

}  // namespace ebrin
