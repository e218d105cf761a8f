#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"

namespace ebrin {

enum class NotificationImportance : std::uint8_t { Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string m_Id;
    std::string m_Name;
    std::string m_Description;
    NotificationImportance m_Importance = NotificationImportance::Default;
};

struct Notification {
    std::string m_ChannelId;
    std::string m_Title;
    std::string m_Text;
    /// On the clock of WallClock::LocalNow.
    WallClock::TimePoint m_DeliveryTime;
    std::string m_SmallIcon;
    std::string m_LargeIcon;
};

/// Local reminders. The desktop keeps no schedule for us, so only those that fall due while the program runs are shown.
namespace Notifications {

/// Replaces a channel of the same id.
void RegisterChannel(NotificationChannel channel);
/// Null when none was registered under that id.
const NotificationChannel* FindChannel(const std::string& id);

/// It is shown at the end of the frame in which it falls due. Refused with a warning when its channel is not
/// registered.
void Schedule(Notification notification);
void CancelAll();

const std::vector<Notification>& Scheduled();
const std::vector<Notification>& Shown();

}  // namespace Notifications
}  // namespace ebrin
