/*
 * Holds reminders on a process-wide board and moves each from the scheduled list to the shown one
 * when its time comes. Schedule accepts a reminder only for a registered channel and asks the
 * World for the delivery system, whose step at the end of a frame does the moving.
 */
#include "engine/platform/Notifications.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/backend/DesktopServices.h"
#include "engine/scene/World.h"

namespace ebrin {
namespace {

struct NotificationBoard {
    std::map<std::string, NotificationChannel> m_Channels;
    std::vector<Notification> m_Scheduled;
    std::vector<Notification> m_Shown;
} notificationBoard;
ON_PROCESS_RESET(notificationBoard = {});

class NotificationDelivery : public System {
    void Step(Phase phase) override {
        if (phase != Phase::FrameEnd) return;
        // The clock is read once so that the loop and the erase below agree. With a second
        // reading, a reminder that fell due in between would be erased without being shown.
        const WallClock::TimePoint now = WallClock::LocalNow();
        const auto isDue = [now](const Notification& notification) { return notification.m_DeliveryTime <= now; };
        for (const Notification& notification : notificationBoard.m_Scheduled) {
            if (!isDue(notification)) continue;
            // Schedule has checked the channel, and channels are removed only by a reset that
            // clears the reminders too, so the lookup finds one. Without a desktop the reminder
            // still counts as shown.
            if (Desktop::IsConnected())
                DesktopServices::Notify(*Notifications::FindChannel(notification.m_ChannelId), notification);
            notificationBoard.m_Shown.push_back(notification);
        }
        std::erase_if(notificationBoard.m_Scheduled, isDue);
    }
};

}  // namespace

void Notifications::RegisterChannel(NotificationChannel channel) {
    // The entry is looked up before the move takes the id away. A known channel is overwritten in
    // place, so pointers from FindChannel stay valid.
    NotificationChannel& registered = notificationBoard.m_Channels[channel.m_Id];
    registered = std::move(channel);
}

const NotificationChannel* Notifications::FindChannel(const std::string& id) {
    const auto found = notificationBoard.m_Channels.find(id);
    return found == notificationBoard.m_Channels.end() ? nullptr : &found->second;
}

void Notifications::Schedule(Notification notification) {
    if (!FindChannel(notification.m_ChannelId)) {
        Log::Warning("There is no notification channel \"{}\"", notification.m_ChannelId);
        return;
    }
    notificationBoard.m_Scheduled.push_back(std::move(notification));
    // Without a world the reminder is still queued.
    if (World::Exists()) World::Get<NotificationDelivery>();
}

void Notifications::CancelAll() {
    notificationBoard.m_Scheduled.clear();
}

const std::vector<Notification>& Notifications::Scheduled() {
    return notificationBoard.m_Scheduled;
}

const std::vector<Notification>& Notifications::Shown() {
    return notificationBoard.m_Shown;
}

}  // namespace ebrin
