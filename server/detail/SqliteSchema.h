#pragma once
// Internal to the SQLite store: the tables, made when missing.

#include "server/detail/SqliteConnection.h"

namespace plimmo::server::detail {

void CreateSqliteSchema(SqliteConnection& connection);

} // namespace plimmo::server::detail
