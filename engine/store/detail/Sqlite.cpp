/*
 * Wraps the SQLite calls so that each gives an empty string or a message built by Failure() from
 * the connection's latest error.
 */
#include "engine/store/detail/Sqlite.h"

namespace engine::store::detail {

std::string Failure(sqlite3* db, std::string_view doing) {
    std::string message(doing);
    // sqlite3_open_v2 leaves a null handle when it cannot allocate one.
    message.append(": ").append(db ? sqlite3_errmsg(db) : "out of memory");
    return message;
}

std::string Execute(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return Failure(db, sql);
    return {};
}

std::string Prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    if (rc != SQLITE_OK) return Failure(db, sql);
    return {};
}

std::string BindText(sqlite3* db, sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT: SQLite copies the bytes, so `text` need not outlive the call.
    if (sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK)
        return Failure(db, "binding a value");
    return {};
}

std::string StepDone(sqlite3* db, sqlite3_stmt* statement, std::string_view doing) {
    int rc = sqlite3_step(statement);
    // The message is taken before the reset, as later calls may replace it. A reset alone keeps
    // the bindings, so they are cleared separately to let go of the copied bytes.
    std::string error = rc == SQLITE_DONE ? std::string() : Failure(db, doing);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return error;
}

} // namespace engine::store::detail
