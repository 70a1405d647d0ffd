#pragma once
// Internal to the SQLite store: one use of a prepared statement. Values are bound as parameters only
// (1-based, as SQLite counts them); the statement is reset and its bindings cleared when the use ends,
// so the cached statement is ready for the next caller. Any SQLite failure throws StorageError.

#include <cstdint>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace plimmo::server::detail {

class SqliteStatement {
public:
    explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& BindBlob(int index, std::string_view bytes);

    // True while a row is there to read; false once the statement is done.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    std::string Blob(int column) const;

private:
    void Check(int code, const char* what) const;

    sqlite3_stmt* statement_;
};

} // namespace plimmo::server::detail
