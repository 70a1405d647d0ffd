/*
 * Keeps repeating notifications in a map by id and mirrors that map to a JSON file. The
 * constructor loads the file, and scheduling, cancelling an existing id or a pump that shows
 * something rewrites it whole. Due times are absolute wall-clock milliseconds, so an entry that
 * fell due while the program was closed is shown by the first Pump after the next start.
 */
#include "engine/services/FileNotificationScheduler.h"

#include "engine/base/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace {

nlohmann::json ToJson(const FileNotificationScheduler::Entry& e) {
    const auto& n = e.notification;
    return {{"id", n.id},
            {"firstDelayMs", n.firstDelayMs},
            {"repeatIntervalMs", n.repeatIntervalMs},
            {"title", n.title},
            {"text", n.text},
            {"color", {n.backgroundColor.r, n.backgroundColor.g, n.backgroundColor.b, n.backgroundColor.a}},
            {"sound", n.sound},
            {"vibration", n.vibration},
            {"lights", n.lights},
            {"largeIcon", n.largeIcon},
            {"soundName", n.soundName},
            {"channel", n.channel},
            {"nextDueUnixMs", e.nextDueUnixMs}};
}

// The keys must match those ToJson writes. A missing key takes the fallback given here; without
// "nextDueUnixMs" the due time is 0, so the entry is due at the first Pump.
FileNotificationScheduler::Entry FromJson(const nlohmann::json& j) {
    FileNotificationScheduler::Entry e;
    auto& n = e.notification;
    n.id = j.value("id", 0);
    n.firstDelayMs = j.value("firstDelayMs", int64_t{0});
    n.repeatIntervalMs = j.value("repeatIntervalMs", int64_t{0});
    n.title = j.value("title", "");
    n.text = j.value("text", "");
    // Anything but an array of four leaves the default colour in place.
    if (auto c = j.find("color"); c != j.end() && c->is_array() && c->size() == 4)
        n.backgroundColor = {(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(),
                             (*c)[3].get<float>()};
    n.sound = j.value("sound", true);
    n.vibration = j.value("vibration", true);
    n.lights = j.value("lights", true);
    n.largeIcon = j.value("largeIcon", "");
    n.soundName = j.value("soundName", "");
    n.channel = j.value("channel", "default");
    e.nextDueUnixMs = j.value("nextDueUnixMs", int64_t{0});
    return e;
}

} // namespace

FileNotificationScheduler::FileNotificationScheduler(std::filesystem::path file,
                                                     std::function<int64_t()> nowUnixMs)
    : file_(std::move(file)), now_(std::move(nowUnixMs)) {
    Load();
}

void FileNotificationScheduler::ScheduleRepeating(const RepeatingNotification& n) {
    // An id already scheduled is replaced, and its wait starts again from now.
    entries_[n.id] = {n, now_() + n.firstDelayMs};
    Save();
}

void FileNotificationScheduler::Cancel(int id) {
    if (entries_.erase(id) > 0) Save();
}

// Resets the in-memory count only; the schedule and its file stay as they are.
void FileNotificationScheduler::ClearShown() { shown_ = 0; }

int FileNotificationScheduler::Pump() {
    const int64_t now = now_();
    int shownNow = 0;
    bool changed = false;
    for (auto& [id, e] : entries_) {
        if (e.nextDueUnixMs > now) continue;
        Log::Info("notification " + std::to_string(id) + ": " + e.notification.title + " - " +
                  e.notification.text);
        ++shownNow;
        changed = true;
        // A repeat interval below one millisecond would never move the due time forward.
        const int64_t interval = std::max<int64_t>(e.notification.repeatIntervalMs, 1);
        // Counts every due time up to now, so a long gap shows one notification, not a burst, and
        // the rhythm is kept. Due at 1000, interval 500, now 2200: missed is 1200 / 500 + 1 = 3
        // and the next due time is 2500.
        const int64_t missed = (now - e.nextDueUnixMs) / interval + 1;
        e.nextDueUnixMs += missed * interval;
    }
    shown_ += shownNow;
    if (changed) Save();
    return shownNow;
}

void FileNotificationScheduler::Load() {
    std::ifstream in(file_);
    // No file yet means an empty schedule, without a warning.
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    auto j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        Log::Warning("notification schedule " + file_.filename().string() + " is unreadable; starting empty");
        return;
    }
    for (const auto& item : j) {
        if (!item.is_object()) continue;
        Entry e = FromJson(item);
        entries_[e.notification.id] = e;
    }
}

void FileNotificationScheduler::Save() const {
    nlohmann::json all = nlohmann::json::array();
    for (const auto& [id, e] : entries_) all.push_back(ToJson(e));
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const auto temp = file_.string() + ".tmp";
    {
        // Written beside the real file, which stays untouched until the rename; the inner scope
        // closes the stream first.
        std::ofstream out(temp, std::ios::trunc);
        out << all.dump(2);
        if (!out) {
            Log::Error("could not write the notification schedule to " + temp);
            return;
        }
    }
    std::filesystem::rename(temp, file_, ec);
    if (ec) Log::Error("could not replace the notification schedule: " + ec.message());
}

} // namespace engine
