/*
 * Empties, counts and appends to the log; Count matches whole entries, so "Update" alone does not
 * find "a.Update".
 */
#include "tests/support/LifecycleRecorder.h"

#include <algorithm>

namespace engine::test {

std::vector<std::string> LifecycleLog::Take() {
    std::vector<std::string> taken;
    // Leaves entries_ empty, so the next Take returns only later entries.
    taken.swap(entries_);
    return taken;
}

int LifecycleLog::Count(std::string_view entry) const {
    return static_cast<int>(std::count(entries_.begin(), entries_.end(), entry));
}

void LifecycleRecorder::Record(std::string_view hook) {
    log_.Add(label_ + "." + std::string(hook));
    if (onCall) onCall(*this, hook);
}

} // namespace engine::test
