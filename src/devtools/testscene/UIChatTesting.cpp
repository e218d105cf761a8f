/*
 * Turns lines typed into an input field into commands for the test scene and its avatar, and shows
 * a history of them. On the release of an activation key, Submit interprets the text, stores it as
 * a message and empties the field. The deque of messages is the real history: the texts on screen
 * are thrown away and built again from it after each addition.
 */
#include "devtools/testscene/UIChatTesting.h"

#include "devtools/testscene/PlayerTesting.h"
#include "devtools/testscene/SceneTesting.h"
#include "engine/core/Strings.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "foundation/controls/Focus.h"
#include "foundation/controls/InputHelpers.h"
#include "foundation/text/Parsing.h"
#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin {
namespace {

constexpr Vec2 kTeleportArrival{-22, -32};
// "/speed 35" sets a speed of 3.5, since arguments are read as whole numbers.
constexpr float kSpeedUnit = 10;

// Any alpha but 0 counts as shown, so a group at 0.5 goes to 0 and comes back at 1.
void ToggleFirstCanvasGroup() {
    if (const auto group = FindFirst<CanvasGroup>()) group->m_Alpha = group->m_Alpha == 0 ? 1 : 0;
}

}  // namespace

REGISTER_COMPONENT(UIChatTesting);

void UIChatTesting::InterpreteCmd(std::string_view line) {
    const std::vector<std::string_view> words = Split(line, ' ');
    if (words.size() < 2) return;
    const std::string_view command = words[0];

    // Going to another scene needs no avatar, so it comes before the search for one. It ignores X
    // and Y and arrives at the fixed point; in the active scene, "/tp SCENE 5 6" falls through and
    // warps to (5, 6).
    if (command == "/tp" && words[1] != World::Current().Scenes().Active().Name()) {
        if (const auto test = FindFirst<SceneTesting>()) test->LoadScene(std::string(words[1]), kTeleportArrival);
        return;
    }

    const auto avatar = FindFirst<PlayerTesting>();
    if (!avatar) return;
    // Does not check its index: each branch must first know that the word exists. The test for two
    // words above covers word 1.
    const auto number = [&](std::size_t word) { return Extensions::ToInt(words[word]); };
    if (command == "/tp" && words.size() > 3) {
        avatar->m_Agent->Warp(Vec2(number(2), number(3)));
    } else if (command == "/warp" && words.size() > 2) {
        avatar->m_Agent->Warp(Vec2(number(1), number(2)));
    } else if (command == "/speed") {
        avatar->m_Agent->SetSpeed(static_cast<float>(number(1)) / kSpeedUnit);
    } else if (command == "/addstuff") {
        avatar->AddStuff(number(1));
    } else if (command == "/removestuff") {
        avatar->RemoveStuff(number(1));
    }
}

void UIChatTesting::AddMessage(MessageInfo message) {
    while (!m_MessagesHolder.empty() && std::ssize(m_MessagesHolder) >= keepHistory) m_MessagesHolder.pop_front();
    // Room was made before this, so a limit of 100 keeps 99 old messages and this one. Even a
    // limit of 0 leaves the newest.
    m_MessagesHolder.push_back(std::move(message));
    UpdateChatWindow();
    AutoScroll();
}

void UIChatTesting::OnUpdate() {
    // A "j" that is typed into the console must not hide it.
    if (Input::GetKeyDown(KeyCode::J) && !UIUtils::AnyInputActive()) ToggleFirstCanvasGroup();
    if (Utils::AnyKeyUp(activationKeys)) Submit();
}

void UIChatTesting::Submit() {
    // The command is copied out first, because the field is cleared below while the history still
    // needs the text.
    m_LastCmd = m_InputField->GetText();
    InterpreteCmd(m_LastCmd);
    m_InputField->MoveCaretToEnd();
    AddMessage({m_LastCmd, eChatFilters::Private});
    m_InputField->SetText("");
    UIUtils::DeselectCarefully();
}

void UIChatTesting::UpdateChatWindow() {
    for (const auto& line : m_ContentChat->Children()) line->Destroy();
    for (const MessageInfo& message : m_MessagesHolder) {
        const Ref<Text> line = Instantiate(textPrefab, m_ContentChat);
        line->SetText(message.m_Message);
        line->SetColor(Color::Black());
    }
}

void UIChatTesting::AutoScroll() {
    m_ScrollRect->SetVerticalPosition(0);
}

}  // namespace ebrin
