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
// Opening never fails. A file that SQLite cannot open, that fails its integrity check or whose table
// cannot be read is renamed aside ("store.db" -> "store.db.broken-20260312-142501"), never deleted,
// and the store starts empty; one log line says where the old file went. When not even a fresh file
// can be made, the values live in memory only and every Save() fails with a message.
//
// Keys and values are any bytes (quotes, SQL text, megabytes of Base64 are all plain data): every
// statement binds them as parameters.

#include "engine/store/detail/StoreFile.h"

#include <filesystem>
#include <set>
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

    // Setting a key replaces whatever it held, of any kind.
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
    const std::filesystem::path& File() const { return file_; }

private:
    Store() = default;
    void Open();
    void Put(std::string_view key, store::detail::StoredValue value);
    std::string WriteUnsaved();

    std::filesystem::path file_;
    store::detail::Database db_; // empty when the values live in memory only
    store::detail::StoredValues values_;
    std::set<std::string, std::less<>> unsaved_; // keys set or deleted since the last Save()
    bool clearOnSave_ = false;                   // DeleteAll() ran since the last Save()
};

} // namespace engine
