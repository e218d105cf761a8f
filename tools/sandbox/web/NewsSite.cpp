/*
 * Serves a fixed list of news as JSON and tells the client, through its configuration, where to
 * fetch it.
 */
#include "sandbox/web/WebServer.h"

namespace ebrin::sandbox {
namespace {

// The raw string keeps both backslashes, so a JSON parser yields a backslash and an n here.
constexpr char kNews[] = R"({"messages": [
  {"date": "12 May", "title": "The vaults are open",
   "message": "The old doors under the hill have given way at last.\\nBring friends, and a lantern."},
  {"date": "3 May", "title": "Scissors in the square",
   "message": "A hairdresser has come to the village, with six new cuts and a shelf of dyes."},
  {"date": "21 April", "title": "Slimes in the meadow",
   "message": "The farmers ask all travellers to stop feeding them."}
]})";

class NewsSite : public Topic {
public:
    explicit NewsSite(Sandbox& sandbox) {
        WebServer& web = sandbox.Get<WebServer>();
        sandbox.m_ClientConfig["NewsSite"] = web.Address();
        // Paths are matched whole, so another range of messages gets a 404.
        web.On("/api/get_messages/0/5", [](const WebRequest&) { return WebReply{kNews}; });
    }
};

REGISTER_TOPIC(NewsSite);

}  // namespace
}  // namespace ebrin::sandbox
