/*
 * Schedules a series of reminders and replaces it once a minute while the game runs, so the series
 * counts from the last refresh. One routine drives it all, passing the local player, or null, down
 * to the text.
 */
#include "appearance/reminders/NotificationManager.h"

#include "engine/core/Random.h"
#include "engine/platform/Notifications.h"
#include "engine/scene/Register.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr char kReminderChannel[] = "VOE";
constexpr int kReminderDays[]{1, 2, 3, 7, 14, 22, 30};
constexpr float kRescheduleSeconds = 60;
constexpr float kNearlyNextLevel = 0.7f;

std::string ReminderText(const Ref<Player>& player) {
    if (!player) return "Come improve your equipment thanks to the premium dungeons!";
    const std::string& name = player->Name();
    // Progress of 0.75 is above the limit and gets this text, while exactly 0.7 does not.
    if (player->ExperiencePercent() > kNearlyNextLevel) {
        return "Hi " + name + ", you don't need much to pass your next level!";
    }
    // Drawn anew for each reminder, so the texts within one series can differ.
    if (Random::Int(0, 2) == 0) return "Hi " + name + ", don't forget that your new premium dungeons are available!";
    return "Hey " + name + ", come improve your equipment thanks to the premium dungeons!";
}

}  // namespace

REGISTER_COMPONENT(NotificationManager);

void NotificationManager::OnStart() {
    // The channel is registered before the routine starts, because the reminders are scheduled
    // under its id.
    Notifications::RegisterChannel({kReminderChannel, "Vaults of Ebrin", "VOE Notifications"});
    StartRoutine(TimerNotification());
}

Routine NotificationManager::TimerNotification() {
    while (true) {
        // Runs before the first wait, so a session shorter than a minute also leaves a series
        // behind.
        CreateFullNotification(Utils::ClientLocalPlayer());
        co_await Seconds{kRescheduleSeconds};
    }
}

void NotificationManager::CreateFullNotification(const Ref<Player>& player) {
    // Without this each pass would add seven more reminders to those already waiting.
    Notifications::CancelAll();
    for (const int days : kReminderDays) CreateNotificationGeneric(player, days);
}

void NotificationManager::CreateNotificationGeneric(const Ref<Player>& player, int days) {
    CreateNotification("Premium dungeons available!", ReminderText(player), days);
}

void NotificationManager::CreateNotification(std::string title, std::string text, int days) {
    // The time of day carries over: if the last pass was at 18:00, the reminder for day 1 is set
    // for 18:00 the next day.
    Notifications::Schedule({kReminderChannel, std::move(title), std::move(text),
                             WallClock::LocalNow() + std::chrono::days(days), "app_small_icon", "app_large_icon"});
}

}  // namespace ebrin
