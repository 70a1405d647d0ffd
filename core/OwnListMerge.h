#pragma once
// OwnListMerge: the merge of the backend's own-slime list into the device's own list, the part of
// RModel::SyncPlimmos that decides what changes. Stateless; it works on the lists and the store it is
// given and flushes nothing.
//
// For each backend slime in order: the first own slime with its ID takes its backend id (and the
// current slime "NPlimmo", when it is that slime, is rewritten with the own record); a backend slime
// no own slime matches is appended at the end. Then the slimes the backend lacks are collected anew:
// the own slimes it does not list, then each queued "Save-" + n slot, in slot order; a slot whose slime
// is collected already is cleared to "". Unreadable slots and an unreadable "NPlimmo" are skipped and
// kept as they are (one log line each).

#include "core/BackendRecords.h"
#include "core/PlimmoJson.h"

#include <vector>

namespace engine {
class Store;
}

namespace plimmo {

class OwnListMerge {
public:
    // own: the own list, merged in place. ownWasStored: own holds what the store holds; when false
    // (nothing stored) no own slime is matched or collected, and backend slimes are still appended.
    // Returns the collected slimes.
    static std::vector<PlimmoJsonOwnResponse> Run(engine::Store& store,
                                                  std::vector<PlimmoJsonOwnResponse>& own, bool ownWasStored,
                                                  const APIProfilePlimmo& backend);

private:
    static void TakeBackendIds(engine::Store& store, std::vector<PlimmoJsonOwnResponse>& own,
                               bool ownWasStored, const APIProfilePlimmo& backend);
    static void RewriteCurrentSlime(engine::Store& store, const PlimmoJsonOwnResponse& own);
    static void CollectQueuedSlots(engine::Store& store, std::vector<PlimmoJsonOwnResponse>& unsaved);
};

} // namespace plimmo
