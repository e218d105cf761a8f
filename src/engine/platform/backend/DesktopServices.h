#pragma once

#include <optional>
#include <string>

namespace ebrin {

struct Notification;
struct NotificationChannel;

/// The services on the session bus. Any of them may be absent.
namespace DesktopServices {

void Notify(const NotificationChannel& channel, const Notification& notification);

/// False when no Secret Service took the secret.
bool StoreSecret(const std::string& scope, const std::string& key, const std::string& secret);
std::optional<std::string> FindSecret(const std::string& scope, const std::string& key);

}  // namespace DesktopServices
}  // namespace ebrin
