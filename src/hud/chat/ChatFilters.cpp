/*
 * Handles the choice of channel: which filter is active, which filter buttons are on view, and
 * where unread lines are marked. ChatChangeChatFilter is the full switch, which also changes the
 * views, shuts the list and redraws; ChangeChatFilter only sets the filter and clears its mark.
 * m_ActiveFilter and m_FilterStateOpen are the state that the rest reads.
 */
#include "appearance/audio/InterfaceAudioManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/UiRect.h"
#include "hud/chat/UIChat.h"
#include "hud/chat/UIChatButtonFilter.h"
#include "hud/registry/UIUtils.h"
#include "hud/registry/UIUtilsLinks.h"
#include "world/player/Player.h"

namespace ebrin {

void UIChat::ChatChangeChatFilter(eChatFilters filter) {
    if (filter == eChatFilters::ItemBar) {
        // Goes before UnactiveChat because it asks which view is active, and it also moves the
        // filter list to the edge of the small view. UnactiveChat then hides all three views.
        ReduceChatViewToSmall();
        UnactiveChat();
        m_ItemBarPanel->SetActive(true);
    } else if (m_ActiveFilter == eChatFilters::ItemBar) {
        // Reached only on leaving the item bar, when no view is up. Between two chat filters the
        // view keeps its size.
        ActiveChat();
        m_ItemBarPanel->SetActive(false);
    }
    ChatChangeStateOpen(/*forceClosed=*/true);
    // The icon and the lines below are both chosen by m_ActiveFilter, so they have to follow this.
    ChangeChatFilter(filter);
    ChangeLargeChatIcon();
    UpdateChatWindow();
}

void UIChat::ChangeChatFilter(eChatFilters filter) {
    m_ActiveFilter = filter;
    for (const Ref<UIChatButtonFilter>& button : m_FilterChatButtons) {
        if (button->m_ChatFilter == filter) button->DesactivateNotificationLabel();
    }
}

void UIChat::ChatChangeStateOpen(bool forceClosed) {
    // Forced, the list ends up closed whatever its state; otherwise the state flips.
    m_FilterStateOpen = !forceClosed && !m_FilterStateOpen;
    ChatFilterOpenButton();
}

void UIChat::ChatFilterOpenButton() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    for (const Ref<UIChatButtonFilter>& button : m_FilterChatButtons) {
        const eChatFilters filter = button->m_ChatFilter;
        // Guild and group channels are offered only to members. For a player with no guild and no
        // party, an open list under General shows neither of them, nor General itself.
        const bool isOutsider = (filter == eChatFilters::Guild && !player->HasGuild()) ||
                                (filter == eChatFilters::Group && !player->InParty());
        button->Object().SetActive(m_FilterStateOpen && filter != m_ActiveFilter && !isOutsider);
    }
    // The mark on the large icon stands for those on buttons out of view, so it goes out when the
    // list is opened or shut.
    m_LargeSelectedFilterIcon->DesactivateNotificationLabel();
}

void UIChat::AddNotificationOnFilter(eChatFilters filter) {
    // General shows the lines of every channel, so nothing is missed there.
    const bool isInView = m_ActiveFilter == eChatFilters::General || filter == m_ActiveFilter;
    if (isInView || filter == eChatFilters::General || filter == eChatFilters::World) return;

    bool isListShown = false;
    for (const Ref<UIChatButtonFilter>& button : m_FilterChatButtons) {
        // Counted before the filter is compared, so that any visible button tells that the list is
        // open.
        isListShown |= button->Object().IsActive();
        if (button->m_ChatFilter != filter) continue;
        UIUtils::m_UtilsLinks->m_InterfaceAudioManager->TriggerSound(InterfaceSfxType::ChatPrivateMessage);
        button->ActivateNotificationLabel();
    }
    // With the list shut, the button's own mark can't be seen. A private line that arrives under
    // Guild then marks both the private button and the large icon.
    if (!isListShown) m_LargeSelectedFilterIcon->ActivateNotificationLabel();
}

void UIChat::ChangeLargeChatIcon() {
    Image& icon = *m_LargeSelectedFilterIcon->m_Icon;
    icon.SetSprite(IconOf(m_ActiveFilter));
    // The rect takes the new sprite's own size, or it would keep that of the previous icon.
    UiRect::Of(icon.Object()).SetSize(icon.NativeSize());
}

const AssetRef<Sprite>& UIChat::IconOf(eChatFilters filter) const {
    switch (filter) {
        case eChatFilters::Guild: return m_GuildIcon;
        case eChatFilters::Private: return m_PrivateIcone;
        case eChatFilters::Group: return m_GroupeIcon;
        case eChatFilters::ItemBar: return m_ItemBarIcon;
        case eChatFilters::World: return m_WorldIcon;
        default: return m_GeneralIcon;
    }
}

Color UIChat::ColorOf(const MessageInfo& line) const {
    // Colours tell channels apart, so they are needed only where these are mixed.
    if (m_ActiveFilter != eChatFilters::General) return m_ColorChatGeneral;
    switch (line.m_Filter) {
        case eChatFilters::Guild: return m_ColorChatGuild;
        case eChatFilters::Private: return m_ColorChatPrivate;
        case eChatFilters::Group: return m_ColorChatGroup;
        case eChatFilters::World: return m_ColorChatWorld;
        default: return m_ColorChatGeneral;
    }
}

}  // namespace ebrin
