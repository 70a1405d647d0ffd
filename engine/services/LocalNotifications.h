#pragma once
// The local-notification scheduler: repeating notifications by id, cancel by id, clear the shown ones.
//
// The app owns one behind this interface (a World service). On a desktop there is no system tray to
// post to, so FileNotificationScheduler keeps the schedule in a JSON file in the data folder and
// "shows" a notification by logging it when it falls due while the program runs; tests use
// RecordingNotificationScheduler.

#include "engine/base/Math.h"

#include <cstdint>
#include <string>

namespace engine {

struct RepeatingNotification {
    int id = 0;
    int64_t firstDelayMs = 0;     // from the moment of scheduling
    int64_t repeatIntervalMs = 0; // between two showings
    std::string title;
    std::string text;
    Color backgroundColor = Color::White();
    bool sound = true;
    bool vibration = true;
    bool lights = true;
    std::string largeIcon;
    std::string soundName;
    std::string channel = "default";
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    // Replaces any notification with the same id.
    virtual void ScheduleRepeating(const RepeatingNotification& n) = 0;
    virtual void Cancel(int id) = 0;
    // Removes the notifications that are on screen; the schedule stays.
    virtual void ClearShown() = 0;
};

} // namespace engine
