#pragma once

#include "foundation/records/Loot.h"
#include "hud/frames/UITarget.h"

namespace ebrin {

class UILootSlot;
class UIPackSlot;
class UIPortrait;
class UISideBar;

/// What a corpse or an object holds. It stays open while that is in reach, and tells the server when it closes.
class UILoot : public Component, public ILootWindow {
public:
    COMPONENT(UILoot, Component, m_SideBar, m_Title, m_Portrait, m_Panel, m_SlotLoot, m_PackLoot, m_ContentOptions,
              m_ContentOptionsPack)
    HANDLERS(Hide)

    static Ref<UILoot> GetUILoot() { return m_Cache; }

    void Show(const Ref<Entity>& source) override;
    void Hide() override;
    bool IsShown() const override { return m_Panel->IsActive(); }
    void UpdateLoot(const NullableArray<ItemsLoot>& groups);
    /// Asks the server for an item of the loot on display.
    void Take(std::int8_t groupId, std::uint8_t index) const;

    void OnCreate() override;
    void OnUpdate() override;

    Ref<SceneObject> m_Panel;
    Ref<Entity> m_TargetLoot;

private:
    static Ref<UILoot> m_Cache;

    void OnLoot(Entity& source, const NullableArray<ItemsLoot>& groups);
    bool IsInReach() const;
    void ShowSource();
    void ShowGroups(std::span<const ItemsLoot> groups);

    OptionalRef<UISideBar> m_SideBar;
    Ref<Text> m_Title;
    Ref<UIPortrait> m_Portrait;
    Ref<UILootSlot> m_SlotLoot;
    Ref<UIPackSlot> m_PackLoot;
    Ref<SceneObject> m_ContentOptions;
    Ref<SceneObject> m_ContentOptionsPack;

    /// Whose loot the rows show. They outlast a close, for the target frame opens the window without asking the server.
    Ref<Entity> m_RowsOwner;
};

}  // namespace ebrin
