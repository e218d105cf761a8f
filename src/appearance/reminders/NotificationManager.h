#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Player;

/// Keeps a series of reminders scheduled, counted from the last minute in which the game ran.
class NotificationManager : public Component {
public:
    COMPONENT(NotificationManager, Component)

    /// Replaces the series. The texts greet the player, if there is one.
    static void CreateFullNotification(const Ref<Player>& player);
    static void CreateNotificationGeneric(const Ref<Player>& player, int days);
    static void CreateNotification(std::string title, std::string text, int days);

    void OnStart() override;

private:
    static Routine TimerNotification();
};

}  // namespace ebrin
