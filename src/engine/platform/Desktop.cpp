/*
 * Passes web links to the user's browser once connected and keeps a list of those accepted. A
 * process reset empties the list and disconnects.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Url.h"

namespace ebrin {
namespace {

struct DesktopSession {
    bool m_Connected = false;
    std::vector<std::string> m_OpenedLinks;
} desktopSession;
ON_PROCESS_RESET(desktopSession = {});

}  // namespace

void Desktop::Connect() {
    desktopSession.m_Connected = true;
}

bool Desktop::IsConnected() {
    return desktopSession.m_Connected;
}

bool Desktop::OpenLink(const std::string& url) {
    // Checked before the connection, so that an unconnected run refuses the same links.
    if (!Url::IsWeb(url)) {
        Log::Warning("Not opening \"{}\": it is not a web address", url);
        return false;
    }
    // SDL hands the address to the desktop's opener as a single argument.
    if (IsConnected() && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    // Reached when the opener took the link or when there is no connection; refused and failed
    // links are not listed.
    desktopSession.m_OpenedLinks.push_back(url);
    return true;
}

const std::vector<std::string>& Desktop::OpenedLinks() {
    return desktopSession.m_OpenedLinks;
}

}  // namespace ebrin
