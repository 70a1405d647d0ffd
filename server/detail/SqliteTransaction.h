#pragma once
// Internal to the SQLite store: one transaction on a leased connection. A write transaction takes the
// write lock at its start, so two writers never deadlock upgrading from readers. Without Commit the
// transaction is rolled back when it ends.

#include "server/detail/SqliteConnection.h"

namespace plimmo::server::detail {

class SqliteTransaction {
public:
    enum class Kind { Read, Write };

    SqliteTransaction(SqliteConnection& connection, Kind kind) : connection_(connection) {
        connection_.Use(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN").Run();
    }
    ~SqliteTransaction() {
        if (open_) {
            try {
                connection_.Use("ROLLBACK").Run();
            } catch (...) {
                // The connection already ended the transaction itself.
            }
        }
    }
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    // Every statement of the transaction must have finished (gone out of scope) before this.
    void Commit() {
        connection_.Use("COMMIT").Run();
        open_ = false;
    }

private:
    SqliteConnection& connection_;
    bool open_ = true;
};

} // namespace plimmo::server::detail
