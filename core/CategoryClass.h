#pragma once
// The shape groups of the scene model: a tab icon and the shape templates listed under it.
// Plain values read and written with engine::json; copied freely.

#include <string>
#include <vector>

namespace plimmo {

struct NameLock {
    std::string Name;    // shape template name
    bool Locked = false; // never set by this app

    template <class V> void Fields(V& v) {
        v("Name", Name);
        v("Locked", Locked);
    }
};

struct CategoryClass {
    std::string CategoryIcon; // sprite name of the group's tab
    std::vector<NameLock> Elements;

    template <class V> void Fields(V& v) {
        v("CategoryIcon", CategoryIcon);
        v("Elements", Elements);
    }
};

} // namespace plimmo
