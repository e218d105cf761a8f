/*
 * Switches between the three sizes of the chat and fills the one on view with the lines that pass
 * the filter. ShowView activates one view at most and then calls UpdateChatWindow, which finds its
 * list by asking which view is active. Hidden views are not kept up to date; they are redrawn when
 * they are shown.
 */
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "hud/chat/UIChat.h"
#include "hud/registry/BalancePrefabs.h"

namespace ebrin {

void UIChat::IncreaseChatViewToMedium() {
    // Works from the small view only, so a large view is not shrunk. OpenChatViewToMedium switches
    // from any state.
    if (IsSmall()) ShowView(mediumChatView);
}

void UIChat::IncreaseChatViewToLarge() {
    if (IsSmall()) ShowView(largeChatView);
    ChangeLargeChatIcon();
    Filter->SetOffset({Filter->Size().x / 2, Filter->Offset().y});
}

void UIChat::ReduceChatViewToSmall() {
    if (IsExpanded()) ShowView(smallChatView);

    constexpr float kOverlap = 1;
    UiRect& view = UiRect::Of(*smallChatView);
    // The width is read just below, so the layout has to be brought up to date first.
    view.RebuildLayout();
    const float leftEdge = smallChatView->LocalPosition().x - view.Size().x / 2;
    // Sets the filter list against the left of the view. For a view 60 wide at x = 100 the edge is
    // 70, and a list 20 wide gets 70 - 10 + 1 = 61, one unit over the edge.
    Filter->SetOffset({leftEdge - Filter->Size().x / 2 + kOverlap, Filter->Offset().y});
}

void UIChat::ShowView(const Ref<SceneObject>& view) {
    // An empty reference matches none of the three, which is how UnactiveChat hides them all.
    for (const Ref<SceneObject>& each : {smallChatView, mediumChatView, largeChatView}) each->SetActive(each == view);
    UpdateChatWindow();
}

Ref<ScrollView> UIChat::ShownList() const {
    if (largeChatView->IsActive()) return largeScrollRect;
    if (mediumChatView->IsActive()) return mediumScrollRect;
    // Null when no view is up, as under the item bar; UpdateChatWindow then draws nothing.
    return IsSmall() ? smallScrollRect : nullptr;
}

Ref<InputField> UIChat::ShownInput() const {
    if (largeChatView->IsActive()) return largeMessageInput;
    return mediumChatView->IsActive() ? mediumMessageInput : nullptr;
}

void UIChat::UpdateChatWindow() {
    const Ref<ScrollView> list = ShownList();
    if (!list) return;

    // Points into m_MessagesHolder, which must not change until the rows are written.
    std::vector<const MessageInfo*> lines;
    for (const MessageInfo& line : m_MessagesHolder) {
        if (m_ActiveFilter == eChatFilters::General || line.m_Filter == m_ActiveFilter) lines.push_back(&line);
    }

    // The row of a line that has left the history goes to the end, so that the others keep their laid-out texts.
    const Ref<SceneObject> content = list->Content();
    // With rows A, B, C and lines B, C, D, the row of A moves to the end and is rewritten as D,
    // while B and C get the text they already have.
    if (!lines.empty() && content->ChildCount() > 0 &&
        content->Child(0)->GetComponent<Text>()->GetText() != lines[0]->m_Message) {
        content->Child(0)->SetSiblingIndex(content->ChildCount() - 1);
    }

    const auto rows = UIUtils::BalancePrefabs(textPrefab, static_cast<int>(lines.size()), content);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetText(lines[i]->m_Message);
        rows[i]->SetColor(ColorOf(*lines[i]));
    }
    // Happens on every redraw, so a new line also brings back a reader who had scrolled away.
    list->SetVerticalPosition(0);
}

}  // namespace ebrin
