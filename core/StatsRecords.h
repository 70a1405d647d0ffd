#pragma once
// The usage statistics of catalogue slimes: one CategoryStats per slime identifier, all of them in a
// StatsHolder (stored under "Stats" and sent to the backend). Plain values read and written with
// engine::json; copied freely.

#include <string>
#include <vector>

namespace plimmo {

struct CategoryStats {
    std::string identifier;
    int used_count = 0;      // times opened
    int time_spent = 0;      // seconds played
    std::string app_version; // stamped only when sent

    template <class V> void Fields(V& v) {
        v("identifier", identifier);
        v("used_count", used_count);
        v("time_spent", time_spent);
        v("app_version", app_version);
    }
};

struct StatsHolder {
    std::vector<CategoryStats> holder;

    template <class V> void Fields(V& v) { v("holder", holder); }
};

} // namespace plimmo
