/*
 * Keeps the history of chat lines and carries typed text to the player's Chat. Lines arrive
 * through AddMessage, which stores, marks and redraws them; text leaves through Submit, from the
 * end of an edit or from the send button. OnUpdate ties the panel and the history to the presence
 * of a local player.
 */
#include "hud/chat/UIChat.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "foundation/controls/Focus.h"
#include "foundation/controls/InputHelpers.h"
#include "foundation/runtime/Role.h"
#include "foundation/text/ClientScriptableString.h"
#include "foundation/text/Parsing.h"
#include "hud/chat/UIChatButtonFilter.h"
#include "net/lobby/LobbyWindows.h"
#include "world/WorldNotices.h"
#include "world/chat/Chat.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr KeyCode kActivationKeys[] = {KeyCode::Return, KeyCode::KeypadEnter};
constexpr float kBotGreetingSeconds = 5;

}  // namespace

REGISTER_COMPONENT(UIChat);
REGISTER_COMPONENT(UIChatButtonFilter);

void UIChat::OnCreate() {
    UIOpenItemBar::m_Chat.Set(this);
    WorldNotices::m_ChatLine.Connect(this, &UIChat::AddMessage);
    // The next stay starts with the chat small and the list of channels shut, as the other windows are closed.
    LobbyWindows::m_WorldLeft.Connect(this, [this] {
        ReduceChatViewToSmall();
        ChatChangeStateOpen(/*forceClosed=*/true);
    });
    for (const Ref<InputField>& input : {mediumMessageInput, largeMessageInput}) {
        // Each listener captures its own field, so OnEndEdit submits the one that was edited.
        input->m_OnEndEdit.SetListener(this, [this, input](const std::string&) { OnEndEdit(*input); });
    }
}

void UIChat::OnStart() {
    CallEvery(0, kBotGreetingSeconds, [this] { TimerTickBot(); });
    // Sets the filter to the value it already has, for the sake of the full switch, which brings
    // views, item bar panel and icon into line with it.
    ChatChangeChatFilter(m_ActiveFilter);
}

void UIChat::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // A panel still active without a player marks the first update after the player has gone, so
    // the history is emptied once. This has to come before the panel is switched off below.
    if (!player && m_Panel->IsActive()) {
        m_MessagesHolder.clear();
        UpdateChatWindow();
    }
    m_Panel->SetActive(static_cast<bool>(player));
    if (!player) return;

    if (player->m_Chat) mediumMessageInput->SetCharacterLimit(player->m_Chat->maxLength);
    // Waits for the key to be released, while OnEndEdit looks for the press. After a line is sent
    // with Enter, letting go of the key gives the focus back to the field on view.
    if (const Ref<InputField> input = ShownInput(); input && Utils::AnyKeyUp(kActivationKeys)) input->Focus();
}

void UIChat::AddMessage(const MessageInfo& line) {
    if (m_MessagesHolder.size() == keepHistory) m_MessagesHolder.pop_front();
    m_MessagesHolder.push_back(line);
    AddNotificationOnFilter(line.m_Filter);
    UpdateChatWindow();
}

void UIChat::WhisperTo(const std::string& name) {
    // The filter goes first because leaving the item bar brings up the small view, which would
    // replace the medium one opened next.
    ChatChangeChatFilter(eChatFilters::Private);
    OpenChatViewToMedium();
    mediumMessageInput->SetText(name + " ");
}

bool UIChat::IsTyping() const {
    return mediumMessageInput->IsFocused() || largeMessageInput->IsFocused();
}

bool UIChat::HasDraft() const {
    // Text stays in its field when the view changes, so both fields are asked.
    return !mediumMessageInput->GetText().empty() || !largeMessageInput->GetText().empty();
}

void UIChat::OpenForTyping() {
    IncreaseChatViewToMedium();
    mediumMessageInput->Focus();
}

void UIChat::OnEndEdit(InputField& input) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // An edit also ends when the field just loses focus, so an activation key must be down for it
    // to count as sending. On smartphones the end of the edit is enough.
    if (player && (Utils::AnyKeyDown(kActivationKeys) || Utils::IsSmartphonePlatform())) {
        // The prefix by itself would make a line of nothing.
        const bool isSigned = player->m_AdminLevel == eAdminLevel::Admin && !Utils::IsNullOrWhiteSpace(input.GetText());
        // An admin's "hello" goes out as "[Admin] hello".
        Submit(input, isSigned ? "[Admin] " : "");
    }
    UIUtils::DeselectCarefully();
}

void UIChat::SendButton() {
    if (const Ref<InputField> input = ShownInput()) Submit(*input, "");
    UIUtils::DeselectCarefully();
    UpdateChatWindow();
}

void UIChat::Submit(InputField& input, const std::string& prefix) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // Returns before the field is cleared, so text that can't be sent yet is not lost.
    if (!player || !player->m_Chat) return;
    player->m_Chat->OnSubmit(m_ActiveFilter, prefix + input.GetText(), player->m_AdminLevel);
    input.SetText("");
    input.MoveCaretToEnd();
}

// The timer runs on every client, so each tick checks for a bot, and passes while the player or
// its Chat is not there.
void UIChat::TimerTickBot() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!Utils::IsBot() || !player || !player->m_Chat) return;
    // Goes straight to Chat rather than through Submit, which would clear an input field.
    player->m_Chat->OnSubmit(m_ActiveFilter, Localised(eClientStrings::BonjourJeSuis) + player->Name(),
                             eAdminLevel::Admin);
}

}  // namespace ebrin
