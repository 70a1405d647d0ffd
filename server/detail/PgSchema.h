#pragma once
// Internal to the PostgreSQL store: the tables, made when missing. Several backends may start at once
// over one database; a lock held for the length of the transaction lets one of them make the tables.

#include "server/detail/PgConnection.h"

namespace plimmo::server::detail {

void CreatePgSchema(PgConnection& connection);

} // namespace plimmo::server::detail
