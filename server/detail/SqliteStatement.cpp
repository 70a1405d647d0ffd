/*
 * Takes a borrowed prepared statement through one use: bind the parameters, step to a row, read
 * its columns, and leave the statement reset at the end. Failing binds and steps go through Check,
 * which turns SQLite's code into a StorageError.
 */
#include "server/detail/SqliteStatement.h"

#include "server/Storage.h"

namespace plimmo::server::detail {

// Does not finalize, as the connection's cache owns the handle. The reset also ends a read left
// halfway, which would otherwise keep its lock.
SqliteStatement::~SqliteStatement() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

void SqliteStatement::Check(int code, const char* what) const {
    if (code == SQLITE_OK) return;
    // SQLite's message names the fault, never a bound value.
    throw StorageError(std::string(what) + ": " + sqlite3_errmsg(sqlite3_db_handle(statement_)));
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value), "bind");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may be gone before Step
    // runs.
    Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          "bind");
    return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::string_view bytes) {
    Check(sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT), "bind");
    return *this;
}

bool SqliteStatement::Step() {
    int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // Neither a row nor the end, so this throws; the return below only completes the function for
    // the compiler.
    Check(code, "step");
    return false;
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

std::int64_t SqliteStatement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::Text(int column) const {
    // The text is fetched before its size, so that the size counts the UTF-8 form. Building from
    // the size keeps embedded zero bytes; NULL gives an empty string.
    const unsigned char* text = sqlite3_column_text(statement_, column);
    int size = sqlite3_column_bytes(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : "";
}

std::string SqliteStatement::Blob(int column) const {
    // SQLite returns a null pointer for a zero-length blob as well as for NULL, so both come back
    // empty.
    const void* bytes = sqlite3_column_blob(statement_, column);
    int size = sqlite3_column_bytes(statement_, column);
    return bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size)) : "";
}

} // namespace plimmo::server::detail
