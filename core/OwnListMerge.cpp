/*
 * Merges the backend's slime list into the device's list and gathers the slimes the backend did
 * not send. Run first lets TakeBackendIds update and extend the own list, then picks the own
 * slimes missing from the backend's answer, and last lets CollectQueuedSlots add the queued ones.
 * With own A, B and backend B, C, own ends as A, B, C and the result starts with A; of two queued
 * slots holding A and D, the first is cleared and D is added.
 */
#include "core/OwnListMerge.h"

#include "core/StoreKeys.h"
#include "core/StoredSlimeList.h"
#include "engine/base/Log.h"
#include "engine/store/Store.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace plimmo {

namespace {

std::unordered_set<std::string> IdsOf(const std::vector<PlimmoJsonOwnResponse>& slimes) {
    std::unordered_set<std::string> ids;
    for (const auto& slime : slimes)
        ids.insert(slime.ID);
    return ids;
}

// Only the plain slime part is moved in; the fields an own record adds keep their defaults.
PlimmoJsonOwnResponse AsOwnRecord(PlimmoJson slime) {
    PlimmoJsonOwnResponse own;
    static_cast<PlimmoJson&>(own) = std::move(slime);
    return own;
}

} // namespace

std::vector<PlimmoJsonOwnResponse> OwnListMerge::Run(engine::Store& store,
                                                     std::vector<PlimmoJsonOwnResponse>& own,
                                                     bool ownWasStored, const APIProfilePlimmo& backend) {
    // Taken before the merge appends to own, so the loop below visits just the entries the device
    // had.
    const std::size_t localCount = ownWasStored ? own.size() : 0;
    TakeBackendIds(store, own, ownWasStored, backend);
    const std::unordered_set<std::string> onBackend = IdsOf(backend.data);
    std::vector<PlimmoJsonOwnResponse> unsaved;
    for (std::size_t i = 0; i < localCount; ++i)
        if (!onBackend.contains(own[i].ID)) unsaved.push_back(own[i]);
    CollectQueuedSlots(store, unsaved);
    return unsaved;
}

void OwnListMerge::TakeBackendIds(engine::Store& store, std::vector<PlimmoJsonOwnResponse>& own,
                                  bool ownWasStored, const APIProfilePlimmo& backend) {
    for (const PlimmoJsonOwnResponse& remote : backend.data) {
        // Searched afresh for each backend slime because push_back may move the elements. Slimes
        // appended earlier in this loop are searched too, so with a stored list a repeated backend
        // ID is not appended twice.
        auto local = ownWasStored
                         ? std::find_if(own.begin(), own.end(),
                                        [&](const PlimmoJsonOwnResponse& o) { return o.ID == remote.ID; })
                         : own.end();
        if (local == own.end()) {
            own.push_back(remote);
            continue;
        }
        local->_id = remote._id;
        // Must follow the _id assignment, because the whole local record is written out.
        RewriteCurrentSlime(store, *local);
    }
}

void OwnListMerge::RewriteCurrentSlime(engine::Store& store, const PlimmoJsonOwnResponse& own) {
    const std::string text = store.GetString(StoreKeys::CurrentSlime);
    if (text.empty()) return;
    PlimmoJsonOwnResponse current;
    std::string why;
    if (!StoredSlimeList::Parse(text, current, why)) {
        engine::Log::Warning("RModel: the current slime cannot be read (" + why + "); left as it is");
        return;
    }
    if (current.ID == own.ID) store.SetString(StoreKeys::CurrentSlime, engine::json::ToJson(own));
}

void OwnListMerge::CollectQueuedSlots(engine::Store& store, std::vector<PlimmoJsonOwnResponse>& unsaved) {
    std::unordered_set<std::string> collected = IdsOf(unsaved);
    const int slots = store.GetInt(StoreKeys::UnsavedCount);
    for (int n = 0; n < slots; ++n) {
        const std::string key = std::string(StoreKeys::UnsavedSlotPrefix) + std::to_string(n);
        const std::string text = store.GetString(key);
        if (text.empty()) continue;
        PlimmoJson queued;
        std::string why;
        if (!StoredSlimeList::Parse(text, queued, why)) {
            engine::Log::Warning("RModel: the queued slime \"" + key + "\" cannot be read (" + why +
                                 "); skipped and kept");
            continue;
        }
        if (collected.contains(queued.ID)) {
            store.SetString(key, "");
            continue;
        }
        // Later slots with this ID are now cleared as duplicates, while this slot keeps its text.
        collected.insert(queued.ID);
        unsaved.push_back(AsOwnRecord(std::move(queued)));
    }
}

} // namespace plimmo
