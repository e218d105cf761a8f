/*
 * Fetches a handful of messages from the news site and shows them as items in the login window.
 * GetNews only starts the request; its callback later hands the "messages" part of the answer to
 * ShowNews, which builds the items and then decides whether the panel is visible.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Url.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "frontend/login/UILogin.h"
#include "frontend/login/UIMessageNew.h"
#include "frontend/signin/WebAnswer.h"

namespace ebrin {
namespace {

constexpr char kNewsPath[] = "/api/get_messages/0/5";
/// Five are asked for. Many thousands would fit in an answer, and freeze the screen.
constexpr std::size_t kMostNewsItems = 100;

}  // namespace

REGISTER_COMPONENT(UIMessageNew);

void UILogin::GetNews() {
    const std::string url = WebAnswer::Setting("NewsSite") + kNewsPath;
    if (!Url::IsSecure(url)) return Log::Warning("No news: '{}' is not a secure address", url);

    WebAnswer::Await(*this, Http::Get(url, WebAnswer::Limits()),
                     [this](const HttpTransfer& transfer, const nlohmann::json& answer) {
                         // After a failed request the panel keeps the state it had.
                         if (!transfer.Succeeded()) return Log::Warning("No news: {}", transfer.Error());
                         Log::Info("{}", transfer.Body());
                         ShowNews(WebAnswer::Member(answer, "messages"));
                     });
}

// Adds items and removes none, so a second run would append to the first.
void UILogin::ShowNews(const nlohmann::json& messages) {
    if (!messages.is_array()) return;
    for (std::size_t i = 0; i < std::min(messages.size(), kMostNewsItems); ++i) {
        const Ref<UIMessageNew> item = Instantiate(m_MessageNew, m_MessageNewContent);
        item->m_Date->SetText(WebAnswer::TextOf(messages[i], "date"));
        item->m_Title->SetText(WebAnswer::TextOf(messages[i], "title"));
        // The text marks a line break with two characters, a backslash and an n.
        item->m_Description->SetText(ReplaceAll(WebAnswer::TextOf(messages[i], "message"), "\\n", "\n"));
    }
    // An empty array hides the panel.
    m_NewsPanel->SetActive(!messages.empty());
}

}  // namespace ebrin
