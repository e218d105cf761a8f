#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "foundation/records/Notices.h"
#include "hud/itembar/UIOpenItemBar.h"
#include "hud/keys/IKeyboardChat.h"

namespace ebrin {

class InputField;
class ScrollView;
class Sprite;
class Text;
class UIChatButtonFilter;
class UiRect;

/// The last lines of chat, through one filter and in one of three views. The ItemBar filter shows the item bar instead.
class UIChat : public Component, public IKeyboardChat, public IChatFilter {
public:
    COMPONENT(UIChat, Component, m_Panel, mediumMessageInput, largeMessageInput, smallScrollRect, mediumScrollRect,
              largeScrollRect, textPrefab, smallChatView, mediumChatView, largeChatView, Filter, m_FilterChatButtons,
              m_GuildIcon, m_WorldIcon, m_PrivateIcone, m_GroupeIcon, m_GeneralIcon, m_ItemBarIcon,
              m_LargeSelectedFilterIcon, m_ItemBarPanel, m_ColorChatGeneral, m_ColorChatGroup, m_ColorChatPrivate,
              m_ColorChatGuild, m_ColorChatWorld)
    HANDLERS(ChatChangeChatFilter, ChangeChatFilter, ChatChangeStateOpen, OpenChatViewToMedium, OpenForTyping,
             IncreaseChatViewToMedium, IncreaseChatViewToLarge, ReduceChatViewToSmall, SendButton)

    static constexpr std::size_t keepHistory = 100;

    void AddMessage(const MessageInfo& line);
    void SendButton();
    /// Opens the private channel with that name typed in.
    void WhisperTo(const std::string& name);

    // Filters (ChatFilters.cpp)

    void ChatChangeChatFilter(eChatFilters filter);
    /// Leaves the views and their lines as they are.
    void ChangeChatFilter(eChatFilters filter);
    /// Opens or closes the list of filters.
    void ChatChangeStateOpen(bool forceClosed);

    eChatFilters ActiveFilter() const override { return m_ActiveFilter; }
    void ChangeFilter(eChatFilters filter) override { ChatChangeChatFilter(filter); }

    // Views (ChatViews.cpp)

    void ActiveChat() { ShowView(smallChatView); }
    void UnactiveChat() { ShowView({}); }
    void OpenChatViewToMedium() { ShowView(mediumChatView); }
    void IncreaseChatViewToMedium();
    void IncreaseChatViewToLarge();
    void ReduceChatViewToSmall();

    bool IsTyping() const override;
    bool HasDraft() const override;
    bool IsSmall() const override { return smallChatView->IsActive(); }
    bool IsExpanded() const override { return mediumChatView->IsActive() || largeChatView->IsActive(); }
    void OpenForTyping() override;
    void Collapse() override { ReduceChatViewToSmall(); }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<InputField> mediumMessageInput;
    Ref<InputField> largeMessageInput;

private:
    void OnEndEdit(InputField& input);
    void Submit(InputField& input, const std::string& prefix);
    void TimerTickBot();

    void ChatFilterOpenButton();
    void AddNotificationOnFilter(eChatFilters filter);
    void ChangeLargeChatIcon();
    const AssetRef<Sprite>& IconOf(eChatFilters filter) const;
    Color ColorOf(const MessageInfo& line) const;

    void ShowView(const Ref<SceneObject>& view);
    /// Draws the lines of the view that is shown, and scrolls to the newest.
    void UpdateChatWindow();
    /// Those of the view that is shown, if it has one.
    Ref<ScrollView> ShownList() const;
    Ref<InputField> ShownInput() const;

    Ref<SceneObject> m_Panel;
    Ref<SceneObject> m_ItemBarPanel;
    Ref<SceneObject> smallChatView, mediumChatView, largeChatView;
    Ref<ScrollView> smallScrollRect, mediumScrollRect, largeScrollRect;
    Ref<Text> textPrefab;

    Ref<UiRect> Filter;
    std::vector<Ref<UIChatButtonFilter>> m_FilterChatButtons;
    Ref<UIChatButtonFilter> m_LargeSelectedFilterIcon;
    AssetRef<Sprite> m_GuildIcon, m_WorldIcon, m_PrivateIcone, m_GroupeIcon, m_GeneralIcon, m_ItemBarIcon;
    Color m_ColorChatGeneral, m_ColorChatGroup, m_ColorChatPrivate, m_ColorChatGuild, m_ColorChatWorld;

    eChatFilters m_ActiveFilter = eChatFilters::ItemBar;
    bool m_FilterStateOpen = false;
    /// Oldest first.
    std::deque<MessageInfo> m_MessagesHolder;
};

}  // namespace ebrin
