#pragma once

#include "hud/bag/UIItemPages.h"

namespace ebrin {

/// The items that wait for the player.
class UIDeliveryPlugin : public UIItemPages {
public:
    COMPONENT(UIDeliveryPlugin, UIItemPages, m_EmptyHint)

    static int m_CurrentPage;

    void UpdateDelivery();
    int MaxPage() const override { return (static_cast<int>(m_Items.size()) - 1) / m_BagSize; }

    /// No server sends any yet.
    std::vector<Item> m_Items;
    /// Says that nothing waits, rather than leaving a bare well.
    Ref<SceneObject> m_EmptyHint;

private:
    int& CurrentPage() const override { return m_CurrentPage; }
    void Refresh() override { UpdateDelivery(); }
};

}  // namespace ebrin
