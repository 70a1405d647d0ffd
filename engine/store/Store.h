#pragma once
// The persistent key-value store: ints, floats and strings by key, kept in one SQLite file.
//
// Ownership: the program's shell makes one Store for the data folder and hands it to whoever needs
// it; tests make their own over a temporary file (or Store::InMemory()). Main thread only.
//
// Writes are visible at once and reach the file only when Save() runs; Save() writes every change
// since the last successful Save() in one transaction, so after a crash the file holds the state of
// that last Save(). Callers save on pause and on quit; destroying a Store does NOT save.
//
// Only changes count: a key counts as changed while its value or kind differs from what the file
// holds for it (after a pending DeleteAll(), the file holds nothing). Setting a key to what it holds,
// setting it back before a Save(), deleting a missing key or clearing an empty store changes nothing,
// and a Save() with nothing changed opens no transaction. So a caller may write its defaults at every
// start, or flip a flag and back, without touching the file.
//
// Opening never fails. A file that SQLite cannot open, that fails its integrity check or whose table
// cannot be read is renamed aside ("store.db" -> "store.db.broken-20260312-142501"), never deleted,
// and the store starts empty; one log line says where the old file went. When not even a fresh file
// can be made, the values live in memory only and every Save() fails with a message.
//
// Keys and values are any bytes (quotes, SQL text, megabytes of Base64 are all plain data): every
// statement binds them as parameters.

#include "engine/store/detail/StoreFile.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct SaveResult {
    bool ok = true;
    std::string message; // why it failed; empty on success
};

class Store {
public:
    // Opens the store kept in `file`, making the file and its folder when missing.
    explicit Store(std::filesystem::path file);
    // A store without a file: Save() succeeds and nothing outlives the object.
    static Store InMemory();
    ~Store();
    Store(Store&&) noexcept;
    Store& operator=(Store&&) noexcept;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // A key that is missing or holds another kind of value gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // Setting a key replaces whatever it held, of any kind; the same value of the same kind (a float
    // compared bit for bit) is no change.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every unsaved change in one transaction. On failure nothing is written, every change
    // stays unsaved for the next Save(), and one line is logged.
    SaveResult Save();
    bool HasUnsavedChanges() const { return clearOnSave_ || !unsaved_.empty(); }
    // Transactions Save() committed since the store was opened (tests count the writes of a run).
    int CommittedSaves() const { return committedSaves_; }
    const std::filesystem::path& File() const { return file_; }

private:
    Store() = default;
    void Open();
    void Put(std::string_view key, store::detail::StoredValue value);
    // Notes what the file holds for a key about to change, once per Save() (`current` is moved from).
    void Track(std::string_view key, std::optional<store::detail::StoredValue> current);
    // Drops a key from the changes when it holds what the file holds again.
    void Settle(const std::string& key);
    std::string WriteUnsaved();

    std::filesystem::path file_;
    store::detail::Database db_; // empty when the values live in memory only
    store::detail::StoredValues values_;
    // Keys changed since the last Save(), each with what the file holds for it (none: no such key).
    std::map<std::string, std::optional<store::detail::StoredValue>, std::less<>> unsaved_;
    bool clearOnSave_ = false; // DeleteAll() ran since the last Save()
    int committedSaves_ = 0;
};

} // namespace engine
