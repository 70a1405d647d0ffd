/*
 * Keeps every stored value in memory and treats the database file as something read at opening and
 * written by Save(). Setters and deletes pass through the same two steps: Track() notes the file's
 * value before the first change to a key, and Settle() forgets the note once memory agrees with it
 * again. Save() then hands the noted keys to WriteUnsaved(), which takes their current values from
 * values_. When no database could be opened, db_ stays empty; reads and writes in memory still
 * work, and Save() reports the failure.
 */
#include "engine/store/Store.h"

#include "engine/base/Log.h"
#include "engine/store/detail/Sqlite.h"

#include <bit>
#include <cstdint>
#include <system_error>

namespace engine {

using store::detail::StoredValue;

namespace {

// Fills parameters 2 (kind) and 3 (value); the caller binds the key as parameter 1. The kind comes
// from the alternative the variant holds, and ReadValues() picks the type to read by that number.
std::string BindValue(sqlite3* db, sqlite3_stmt* insert, const StoredValue& value) {
    int rc = SQLITE_OK;
    if (const int* i = std::get_if<int>(&value)) {
        rc = sqlite3_bind_int(insert, 2, store::detail::kStoredInt);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int64(insert, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        rc = sqlite3_bind_int(insert, 2, store::detail::kStoredFloat);
        if (rc == SQLITE_OK) rc = sqlite3_bind_double(insert, 3, *f);
    } else {
        rc = sqlite3_bind_int(insert, 2, store::detail::kStoredString);
        if (rc == SQLITE_OK) return store::detail::BindText(db, insert, 3, std::get<std::string>(value));
    }
    return rc == SQLITE_OK ? std::string() : store::detail::Failure(db, "binding a value");
}

// Equal means the file would hold the same row: same kind, same value (floats bit for bit, so -0 and
// 0 differ and a NaN equals itself).
bool SameValue(const StoredValue& a, const StoredValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    // Only two ints or two strings get here, so the variant's own comparison is exact.
    return a == b;
}

} // namespace

Store::Store(std::filesystem::path file) : file_(std::move(file)) {
    Open();
}

// Goes round Open(), so no folder is made and nothing is renamed for a name that is no real file.
Store Store::InMemory() {
    Store store;
    store.file_ = ":memory:";
    std::string error = store::detail::OpenAndLoad(store.file_, store.db_, store.values_);
    if (!error.empty()) Log::Error("store: cannot make an in-memory database (" + error + ")");
    return store;
}

Store::~Store() = default;
Store::Store(Store&&) noexcept = default;
Store& Store::operator=(Store&&) noexcept = default;

void Store::Open() {
    std::error_code ignored; // a folder that cannot be made shows up as the open failing below
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
    // Asked before the open, which creates a missing file: afterwards there would be no telling an
    // old file worth keeping from one just made.
    bool existed = std::filesystem::exists(file_, ignored);
    std::string error = store::detail::OpenAndLoad(file_, db_, values_);
    if (error.empty()) return;

    std::string name = file_.string();
    if (!existed) {
        Log::Error("store: cannot make " + name + " (" + error +
                   "); values last only until the program ends");
        return;
    }
    std::filesystem::path aside;
    if (std::string moveError = store::detail::MoveAside(file_, aside); !moveError.empty()) {
        Log::Error("store: " + name + " is unusable (" + error + ") and " + moveError +
                   "; it is left as it is and values last only until the program ends");
        return;
    }
    // The rename has freed the name, so this open starts a new file. If it fails too, db_ and
    // values_ are both still empty.
    std::string freshError = store::detail::OpenAndLoad(file_, db_, values_);
    std::string line = "store: " + name + " was unusable (" + error + "); it was kept as " + aside.string();
    if (freshError.empty())
        Log::Error(line + " and the store starts empty");
    else
        Log::Error(line + " and a fresh file cannot be made (" + freshError +
                   "); values last only until the program ends");
}

int Store::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Kinds are not converted: after SetInt("a", 3), GetFloat("a", 1.5f) gives 1.5.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float Store::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string Store::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void Store::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void Store::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void Store::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool Store::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Store::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // Copied because the erase below destroys the map's own key, and Settle() needs the name
    // afterwards.
    const std::string name = it->first;
    Track(key, std::move(it->second));
    values_.erase(it);
    Settle(name);
}

void Store::DeleteAll() {
    // Nothing stored and nothing pending: the file is already empty.
    if (values_.empty() && unsaved_.empty()) return;
    // The notes go as well, since the file now counts as empty. With a=1 in the file, DeleteAll()
    // and then SetInt("a", 1) tracks "a" as absent, so it stays a change and is written again
    // after the clearing.
    values_.clear();
    unsaved_.clear();
    clearOnSave_ = true;
}

void Store::Put(std::string_view key, StoredValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        Track(key, std::nullopt);
        it = values_.emplace(std::string(key), std::move(value)).first;
    } else {
        if (SameValue(it->second, value)) return;
        // Moving the old value out is fine even when Track() already has a note and drops this
        // one, because the next line overwrites it.
        Track(key, std::move(it->second));
        it->second = std::move(value);
    }
    Settle(it->first);
}

void Store::Track(std::string_view key, std::optional<StoredValue> current) {
    // The first note wins: with 5 in the file, setting 6, 7 and then 5 keeps the note at 5
    // throughout, and the last Settle() removes it.
    if (unsaved_.find(key) == unsaved_.end()) unsaved_.emplace(std::string(key), std::move(current));
}

void Store::Settle(const std::string& key) {
    // Requires a Track() of the same key just before: `change` is used without a check for the end
    // of the map.
    auto change = unsaved_.find(key);
    auto value = values_.find(key);
    const bool bothAbsent = !change->second && value == values_.end();
    const bool bothSame =
        change->second && value != values_.end() && SameValue(*change->second, value->second);
    if (bothAbsent || bothSame) unsaved_.erase(change);
}

SaveResult Store::Save() {
    if (!HasUnsavedChanges()) return {};
    std::string error = db_ ? WriteUnsaved() : "the store has no usable file";
    if (error.empty()) {
        // Reached only after the commit, when the file and values_ agree, so the notes have served
        // their purpose.
        unsaved_.clear();
        clearOnSave_ = false;
        ++committedSaves_;
        return {};
    }
    std::string message =
        "store: saving " + file_.string() + " failed (" + error + "); the changes stay unsaved";
    Log::Error(message);
    return {false, message};
}

std::string Store::WriteUnsaved() {
    using namespace store::detail;
    sqlite3* db = db_.get();
    Statement insert, remove;
    // Both statements are prepared before the transaction begins, so an early return here has
    // nothing to roll back. BEGIN IMMEDIATE takes the write lock at once, which brings out a lock
    // held elsewhere before any row is touched.
    std::string error =
        Prepare(db, "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)", insert);
    if (error.empty()) error = Prepare(db, "DELETE FROM entries WHERE key = ?1", remove);
    if (error.empty()) error = Execute(db, "BEGIN IMMEDIATE");
    if (!error.empty()) return error;

    // Must come before the loop, or it would wipe the rows the loop writes.
    if (clearOnSave_) error = Execute(db, "DELETE FROM entries");
    for (auto change = unsaved_.begin(); error.empty() && change != unsaved_.end(); ++change) {
        const std::string& key = change->first;
        auto value = values_.find(key);
        // A noted key missing from values_ was deleted, so its row is removed; the old value in
        // the note is not needed here.
        sqlite3_stmt* statement = value == values_.end() ? remove.get() : insert.get();
        error = BindText(db, statement, 1, key);
        if (error.empty() && value != values_.end()) error = BindValue(db, statement, value->second);
        if (error.empty()) error = StepDone(db, statement, "writing a value");
    }
    if (error.empty()) error = Execute(db, "COMMIT");
    if (error.empty()) return {};
    // A failed COMMIT can leave the transaction open; without the rollback the next Save() could not begin.
    if (!sqlite3_get_autocommit(db)) {
        if (std::string rollback = Execute(db, "ROLLBACK"); !rollback.empty()) error += "; " + rollback;
    }
    return error;
}

} // namespace engine
