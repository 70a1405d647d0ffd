#pragma once
// Internal to engine/store: owning handles for SQLite objects and calls that turn result codes into
// messages. SQLite's result codes stop here; callers see an empty string for success or a reason.

#include <memory>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace engine::store::detail {

struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// "<doing>: <SQLite's message>".
std::string Failure(sqlite3* db, std::string_view doing);
// Runs SQL without parameters and without rows to read.
std::string Execute(sqlite3* db, const char* sql);
std::string Prepare(sqlite3* db, const char* sql, Statement& out);
std::string BindText(sqlite3* db, sqlite3_stmt* statement, int index, std::string_view text);
// Steps a statement that returns no rows, then resets it for the next use.
std::string StepDone(sqlite3* db, sqlite3_stmt* statement, std::string_view doing);

} // namespace engine::store::detail
