#pragma once

#include "hud/bag/UIItemPages.h"
#include "hud/items/ShownItem.h"

namespace ebrin {

/// The local player's bag: the theme's `bagview`. It follows the inventory only when the server says the bag's size.
class UIBagPlugin : public UIItemPages {
public:
    COMPONENT(UIBagPlugin, UIItemPages)
    HANDLERS(SortInventory)

    /// Every bag view is on the same page.
    static int m_CurrentPage;

    void UpdateBag(std::uint16_t inventorySize);
    void SortInventory();
    int MaxPage() const override;

private:
    int& CurrentPage() const override { return m_CurrentPage; }
    void Refresh() override;
    void Inspect(int position, ShownItem item);
};

}  // namespace ebrin
