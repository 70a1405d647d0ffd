#pragma once
// Desktop stand-in for the notification scheduler: the schedule lives in one JSON file, so it outlasts
// the program as a phone's would. Pump(now) logs each notification that fell due since the last pump.

#include "engine/services/LocalNotifications.h"

#include <filesystem>
#include <functional>
#include <map>

namespace engine {

class FileNotificationScheduler : public LocalNotifications {
public:
    // file: where the schedule is kept (read now, rewritten on every change).
    // nowUnixMs: the wall clock, injectable.
    FileNotificationScheduler(std::filesystem::path file, std::function<int64_t()> nowUnixMs);

    void ScheduleRepeating(const RepeatingNotification& n) override;
    void Cancel(int id) override;
    void ClearShown() override;

    // Shows (logs) what fell due; returns how many were shown.
    int Pump();

    struct Entry {
        RepeatingNotification notification;
        int64_t nextDueUnixMs = 0;
    };
    const std::map<int, Entry>& Schedule() const { return entries_; }
    int ShownCount() const { return shown_; }

private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    std::function<int64_t()> now_;
    std::map<int, Entry> entries_;
    int shown_ = 0;
};

} // namespace engine
