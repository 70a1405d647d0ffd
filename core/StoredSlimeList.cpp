/*
 * Turns slime lists into JSON text under a store key and back, wrapping each list in an
 * APIProfilePlimmo on the way out and unwrapping it on the way in. Text that fails to parse takes
 * a side path that copies it to a second key and logs the reason, while the caller gets the same
 * answer as for an absent list.
 */
#include "core/StoredSlimeList.h"

#include "core/BackendRecords.h"
#include "core/StoreKeys.h"
#include "engine/base/Log.h"
#include "engine/store/Store.h"

namespace plimmo {

std::optional<std::vector<PlimmoJsonOwnResponse>> StoredSlimeList::Read(engine::Store& store,
                                                                        std::string_view key) {
    const std::string text = store.GetString(key);
    // An absent key reads as "" too, so neither case is logged.
    if (text.empty()) return std::nullopt;
    APIProfilePlimmo stored;
    std::string why;
    if (!Parse(text, stored, why)) {
        KeepUnreadable(store, key, text, why);
        return std::nullopt;
    }
    return std::move(stored.data);
}

std::string StoredSlimeList::ToText(const std::vector<PlimmoJsonOwnResponse>& list) {
    APIProfilePlimmo stored;
    stored.data = list;
    return LongStringJson::Dump(engine::json::ToJsonValue(stored));
}

void StoredSlimeList::Write(engine::Store& store, std::string_view key,
                            const std::vector<PlimmoJsonOwnResponse>& list) {
    store.SetString(key, ToText(list));
}

void StoredSlimeList::KeepUnreadable(engine::Store& store, std::string_view key, const std::string& text,
                                     const std::string& why) {
    const std::string aside = std::string(key) + std::string(StoreKeys::UnreadableSuffix);
    std::string kept = "its text is kept under \"" + aside + "\"";
    // Reading the same bad text again neither writes nor saves; different bad text replaces the
    // copy kept earlier.
    if (store.GetString(aside) != text) {
        store.SetString(aside, text);
        // Kept aside at once: a crash before the next save must not lose the only copy.
        if (const engine::SaveResult saved = store.Save(); !saved.ok)
            kept = "keeping its text aside failed (" + saved.message + ")";
    }
    engine::Log::Error("RModel: the stored list \"" + std::string(key) + "\" cannot be read (" + why +
                       "); it reads as empty and " + kept);
}

} // namespace plimmo
