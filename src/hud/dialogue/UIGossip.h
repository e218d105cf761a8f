#pragma once

#include <vector>

#include "foundation/records/Gossip.h"
#include "hud/frames/UITarget.h"

namespace ebrin {

class InputField;
class UIGossipPrice;
class UIGossipRewardPanel;
class UILootSlot;
class UINpcButtonSlotGeneral;
class UIPackSlot;
class UIPortrait;
class UISideBar;

/// The guild window, as the dialogue with another player sees it.
class IGuildRecruiter {
public:
    virtual bool CanAddMember() const = 0;

protected:
    ~IGuildRecruiter() = default;
};

/// The dialogue with a character, an object or another player. The server sends all its pages at once.
class UIGossip : public Component, public ITargetWindow {
public:
    COMPONENT(UIGossip, Component, m_SideBar, m_Title, m_Portrait, m_Panel, m_GeneralPanel, m_DialogueText,
              m_ButtonNpcSlotGeneral, m_ContentOptions, m_ContentItems, m_LootSlotItem, m_ContentItemsPack, m_PackLoot,
              m_ItemRewardPanel, m_RewardPanel, m_GossipPrice, m_PanelGossipInputField, m_GossipInputField, m_Options)
    HANDLERS(Hide, ShowOptions)

    static Provider<IGuildRecruiter> m_GuildWindow;

    /// Hides the window when there is no such page.
    void Show(std::vector<GeneralGossipBuild> pages, int index);
    void Hide() override;
    bool IsShown() const override { return m_Panel->IsActive(); }
    /// In place of the page. The window then stays open wherever the speaker goes.
    void ShowOptions();

    void OnCreate() override;
    void OnUpdate() override;

    Ref<SceneObject> m_Panel;
    Ref<SceneObject> m_ContentOptions;

private:
    // The page (UIGossip.cpp)
    const GeneralGossipBuild* PageAt(int index) const;
    void TurnTo(int index);
    void LoadScriptableGossip();
    void ResetPage();
    bool FindSpeaker();
    bool IsSpeakerInReach(const Player& player) const;
    void ShowItemFromData(const std::vector<ItemsLoot>& groups);
    /// The whole amount: it is the whole amount that the player must have.
    void ShowPriceFromData(std::int32_t coins);
    void ShowCurrenciesAndXPFromData(std::uint16_t coins, std::uint16_t experience);
    void ShowInputField(bool isInteractable);

    // Its options (GossipOptions.cpp)
    void BuildOption(UINpcButtonSlotGeneral& slot, const GossipButtonOption& option);
    NPCMenuButtons IconOf(const UINpcButtonSlotGeneral& slot, const GossipButtonOption& option) const;
    /// Shows the rewards or the price that go with an option, and tells whether the player can choose it.
    bool ShowTerms(NPCMenuButtons kind);
    void Choose(NPCMenuButtons kind, std::int32_t value, int linkedPage);
    void CompleteQuest(Player& player, std::uint16_t questId);
    void Invite(Player& player, NPCMenuButtons kind, std::int32_t value);
    std::int32_t PageValue(std::size_t index) const;

    OptionalRef<UISideBar> m_SideBar;
    Ref<Text> m_Title;
    Ref<UIPortrait> m_Portrait;
    Ref<SceneObject> m_GeneralPanel;
    Ref<Text> m_DialogueText;
    Ref<UINpcButtonSlotGeneral> m_ButtonNpcSlotGeneral;
    Ref<SceneObject> m_ContentItems;
    Ref<UILootSlot> m_LootSlotItem;
    Ref<SceneObject> m_ContentItemsPack;
    Ref<UIPackSlot> m_PackLoot;
    Ref<SceneObject> m_ItemRewardPanel;
    Ref<UIGossipRewardPanel> m_RewardPanel;
    Ref<UIGossipPrice> m_GossipPrice;
    Ref<SceneObject> m_PanelGossipInputField;
    Ref<InputField> m_GossipInputField;
    Ref<SceneObject> m_Options;

    std::vector<GeneralGossipBuild> m_GossipBuild;
    int m_Index = 0;
    Ref<Entity> m_Speaker;
    std::vector<Ref<UIPackSlot>> m_Packs;
    /// The network id of the target that a dialogue was last opened on.
    std::int64_t m_CurrentGossipPrimaryTarget = -1;
    bool isOption = false;
};

}  // namespace ebrin
