/*
 * Records instead of posting: scheduling and cancelling update both the map and the call list,
 * while ClearShown only logs its call, since the schedule must survive it.
 */
#pragma once
// Test double of the notification scheduler: keeps every call in order.

#include "engine/services/LocalNotifications.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class RecordingNotificationScheduler : public LocalNotifications {
public:
    void ScheduleRepeating(const RepeatingNotification& n) override {
        // Assignment replaces an earlier entry with the same id.
        scheduled[n.id] = n;
        calls.push_back("schedule " + std::to_string(n.id));
    }
    void Cancel(int id) override {
        scheduled.erase(id);
        calls.push_back("cancel " + std::to_string(id));
    }
    void ClearShown() override { calls.push_back("clear"); }

    std::map<int, RepeatingNotification> scheduled;
    std::vector<std::string> calls;
};

} // namespace engine
