#pragma once
// Internal to the SQLite store: one open connection to the store's file, used by one thread at a time
// (the pool hands it out), with its prepared statements kept for reuse.

#include "server/detail/SqliteStatement.h"

#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <unordered_map>

namespace plimmo::server::detail {

class SqliteConnection {
public:
    // Opens (creating) the file; `syncEveryCommit` makes each commit reach the disk before it returns,
    // otherwise a commit survives the process but not the machine. Throws StorageError.
    SqliteConnection(const std::filesystem::path& file, bool syncEveryCommit);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs SQL text without parameters (schema, pragmas, transaction control).
    void Execute(const char* sql);
    // The cached statement for this SQL text, prepared on first use. `sql` must be a literal that
    // outlives the connection: the cache is keyed by its address.
    SqliteStatement Use(const char* sql);
    std::int64_t LastInsertId() const { return sqlite3_last_insert_rowid(db_); }
    int Changes() const { return sqlite3_changes(db_); }

private:
    sqlite3* db_ = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

} // namespace plimmo::server::detail
