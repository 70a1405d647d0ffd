#pragma once
// Whether a PostgreSQL address (a libpq connection string or postgresql:// URI) is one the backend
// may use. Two rules:
//   - it carries no password: a command line is readable by every user of the machine. The password
//     goes in the file libpq reads (~/.pgpass, or the one PGPASSFILE names).
//   - a database beyond this machine is reached only over TLS that checks the server's certificate
//     and name (sslmode=verify-full); loopback hosts and local sockets need none.
// The PG* variables libpq falls back on count where the address leaves a value out.

#include "engine/base/Environment.h"

#include <string>
#include <string_view>

namespace plimmo::server {

// Empty when the address may be used, else why not.
std::string DatabaseAddressProblem(std::string_view conninfo, const engine::Environment& env);

} // namespace plimmo::server
