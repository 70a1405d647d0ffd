#pragma once
// Internal to engine/store: the store's file on disk. Opening checks the file and reads every value;
// a file that fails is moved aside by the caller. Include engine/store/Store.h instead.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

struct sqlite3;

namespace engine::store::detail {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

// The "kind" column on disk, in the variant's order; these numbers are part of the file format.
enum StoredKind : int { kStoredInt = 0, kStoredFloat = 1, kStoredString = 2 };

struct CloseDatabase {
    void operator()(sqlite3* db) const;
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

// Opens (or makes) the database at `file` (":memory:" for none), checks its integrity, makes the
// table when missing and reads every value into `values`. On failure returns the reason and leaves
// `db` empty.
std::string OpenAndLoad(const std::filesystem::path& file, Database& db, StoredValues& values);

// Renames `file` and the journals SQLite keeps beside it to "<name>.broken-<UTC time>", with a
// counter added when that name is taken. Returns the reason on failure; `aside` (out) is the new name.
std::string MoveAside(const std::filesystem::path& file, std::filesystem::path& aside);

} // namespace engine::store::detail
