/*
 * Opens a SQLite file, sets it up for use beside other connections, and runs SQL on it in two
 * ways. Execute parses its text afresh on each call, while Use prepares a statement once and keeps
 * it in statements_ until the connection closes.
 */
#include "server/detail/SqliteConnection.h"

#include "server/Storage.h"

namespace plimmo::server::detail {

namespace {
// How long a writer waits for another connection's transaction before giving up.
constexpr int kBusyTimeoutMs = 10000;
} // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file, bool syncEveryCommit) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which carries the message and must be
        // closed. The message is copied first, because closing frees it.
        std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StorageError("cannot open the store: " + reason);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    Execute("PRAGMA journal_mode = WAL");
    Execute(syncEveryCommit ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    // This setting belongs to the connection, not the file; where it is off, REFERENCES and ON
    // DELETE CASCADE have no effect.
    Execute("PRAGMA foreign_keys = ON");
    // Reads map the file instead of copying pages through each connection's own cache.
    Execute("PRAGMA mmap_size = 268435456");
}

SqliteConnection::~SqliteConnection() {
    // sqlite3_close refuses to close while a prepared statement is left, so the cache goes first.
    for (auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void SqliteConnection::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw StorageError("store: " + reason);
    }
}

// Two uses of one literal share one sqlite3_stmt, so the first must end before the same text is
// asked for again.
SqliteStatement SqliteConnection::Use(const char* sql) {
    auto found = statements_.find(sql);
    if (found != statements_.end()) return SqliteStatement(found->second);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        throw StorageError(std::string("store: cannot prepare a statement: ") + sqlite3_errmsg(db_));
    statements_.emplace(sql, statement);
    return SqliteStatement(statement);
}

} // namespace plimmo::server::detail
