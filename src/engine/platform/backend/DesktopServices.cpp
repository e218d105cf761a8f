/*
 * Shows notifications through libnotify and keeps secrets in the desktop's keyring through
 * libsecret. Calls that can report an error get a temporary ServiceError, which logs the failure
 * and frees it at the end of the statement. A missing service thus costs a log line and a false or
 * empty answer, not an exception. The keyring calls are synchronous and hold up the calling thread
 * until the service answers.
 */
#include "engine/platform/backend/DesktopServices.h"

#include <memory>

#include <fmt/core.h>
#include <libnotify/notify.h>
#include <libsecret/secret.h>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/platform/Notifications.h"

namespace ebrin {
namespace {

// The deleter is a function pointer, so that one alias serves g_free and the various unref
// functions. It is not called for null.
template <class T>
using GlibOwned = std::unique_ptr<T, void (*)(gpointer)>;

// The name is matched on lookup along with the attributes, so changing it would hide the secrets
// already stored. The unused entries of the attribute array are zero, and the first of them ends
// the list.
const SecretSchema kSecretSchema = {
    .name = "game.VaultsOfEbrin.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"scope", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// Receives the error of one call, and logs it when it goes.
class ServiceError {
public:
    explicit ServiceError(const char* service) : m_Service(service) {}
    ServiceError(const ServiceError&) = delete;
    ServiceError& operator=(const ServiceError&) = delete;
    ~ServiceError() {
        if (m_Error) Log::Info("The desktop's {} is not available: {}", m_Service, m_Error->message);
        g_clear_error(&m_Error);
    }

    // GLib expects the slot to hold null when a call begins, so each call needs a ServiceError of
    // its own.
    GError** Slot() { return &m_Error; }

private:
    const char* m_Service;
    GError* m_Error = nullptr;
};

NotifyUrgency UrgencyOf(NotificationImportance importance) {
    if (importance == NotificationImportance::Low) return NOTIFY_URGENCY_LOW;
    return importance == NotificationImportance::High ? NOTIFY_URGENCY_CRITICAL : NOTIFY_URGENCY_NORMAL;
}

/// The picture of that name that the content build packs beside the program, or else the name, which the desktop
/// may know from its icon theme.
std::string IconFile(const std::string& name) {
    const std::filesystem::path file =
        Content::PackagedFile(fmt::format("{}/{}.png", Content::kDesktopIconFolder, name));
    return file.empty() ? name : file.string();
}

}  // namespace

void DesktopServices::Notify(const NotificationChannel& channel, const Notification& notification) {
    // Libnotify is initialised once, under the name of the first channel that gets here; later
    // channels do not rename it. If that fails, the notification is dropped.
    if (!notify_is_initted() && !notify_init(channel.m_Name.c_str())) return;
    // The body is markup, and may hold a player's name.
    const GlibOwned<char> text(g_utf8_make_valid(notification.m_Text.c_str(), -1), g_free);
    // Escaping expects valid UTF-8, which is why the text is repaired first. The title is plain
    // text to the desktop and is not escaped.
    const GlibOwned<char> body(g_markup_escape_text(text.get(), -1), g_free);
    const GlibOwned<NotifyNotification> bubble(
        notify_notification_new(notification.m_Title.c_str(), body.get(), IconFile(notification.m_LargeIcon).c_str()),
        g_object_unref);
    notify_notification_set_urgency(bubble.get(), UrgencyOf(channel.m_Importance));
    notify_notification_show(bubble.get(), ServiceError("notification service").Slot());
}

bool DesktopServices::StoreSecret(const std::string& scope, const std::string& key, const std::string& secret) {
    const std::string label = "Vaults of Ebrin: " + key;
    const GlibOwned<SecretValue> value(secret_value_new(secret.data(), std::ssize(secret), "text/plain"),
                                       secret_value_unref);
    // Storing under the same scope and key replaces the earlier secret. The label is only for
    // people who browse the keyring. The final null ends the list of attribute names and values.
    return secret_password_store_binary_sync(&kSecretSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), value.get(),
                                             nullptr, ServiceError("keyring").Slot(), "scope", scope.c_str(), "key",
                                             key.c_str(), nullptr);
}

std::optional<std::string> DesktopServices::FindSecret(const std::string& scope, const std::string& key) {
    const GlibOwned<SecretValue> value(
        secret_password_lookup_binary_sync(&kSecretSchema, nullptr, ServiceError("keyring").Slot(), "scope",
                                           scope.c_str(), "key", key.c_str(), nullptr),
        secret_value_unref);
    // Null means either that nothing is stored or that the keyring failed; only a failure is
    // logged.
    if (!value) return std::nullopt;
    gsize size = 0;
    const gchar* bytes = secret_value_get(value.get(), &size);
    // Copied with its size, as the bytes belong to `value` and may contain NULs.
    return std::string(bytes, size);
}

}  // namespace ebrin
