#pragma once
// Internal to the PostgreSQL store: one connection to the database, used by one thread at a time (the
// pool hands it out), with its prepared statements kept for reuse. A connection the server dropped is
// opened again at the next statement; the statement that met the drop fails, so no transaction ever
// continues on a new connection.

#include "server/detail/PgParams.h"
#include "server/detail/PgResult.h"

#include <libpq-fe.h>
#include <string>
#include <unordered_map>

namespace plimmo::server::detail {

class PgConnection {
public:
    // `conninfo`: a libpq connection string or postgresql:// URI. Throws StorageError.
    explicit PgConnection(const std::string& conninfo);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // Runs SQL text without parameters (schema, transaction control); may hold several statements.
    void Execute(const char* sql);
    // Runs the prepared statement for this SQL text, preparing it on first use. `sql` must be a
    // literal that outlives the connection: the cache is keyed by its address. Throws PgError.
    PgResult Run(const char* sql, const PgParams& params = PgParams());

private:
    void Configure();
    void ReopenIfDropped();
    const std::string& Prepared(const char* sql);
    PgResult Checked(PGresult* result);

    PGconn* connection_ = nullptr;
    std::unordered_map<const char*, std::string> prepared_;
};

} // namespace plimmo::server::detail
