#pragma once

#include <string>
#include <vector>

/// The user's desktop session: its browser, its notifications and its keyring.
namespace ebrin::Desktop {

/// Only the client's main calls this. Until then links and notifications are merely recorded and secrets go to sealed
/// files, so that no test or tool can touch the desktop of whoever runs it.
void Connect();
bool IsConnected();

/// Opens an http or https address in the browser. Anything else is refused with a warning.
bool OpenLink(const std::string& url);

/// The links accepted so far, oldest first.
const std::vector<std::string>& OpenedLinks();

}  // namespace ebrin::Desktop
