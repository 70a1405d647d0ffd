#include "server/detail/PgConnection.h"

#include "server/detail/PgError.h"

namespace plimmo::server::detail {

namespace {

// The server's notices (a table that already exists, ...) are not the backend's to print.
void IgnoreNotice(void*, const char*) {}

std::string Field(const PGresult* result, int field) {
    const char* text = PQresultErrorField(result, field);
    return text ? text : "";
}

} // namespace

PgConnection::PgConnection(const std::string& conninfo) {
    const char* keys[] = {"dbname", "client_encoding", "application_name", nullptr};
    const char* values[] = {conninfo.c_str(), "UTF8", "plimmo-backend", nullptr};
    connection_ = PQconnectdbParams(keys, values, /*expand_dbname=*/1);
    if (PQstatus(connection_) != CONNECTION_OK) {
        std::string why = connection_ ? PQerrorMessage(connection_) : "out of memory";
        PQfinish(connection_);
        throw StorageError("store: cannot reach the database: " + why);
    }
    PQsetNoticeProcessor(connection_, IgnoreNotice, nullptr);
    Configure();
}

PgConnection::~PgConnection() {
    PQfinish(connection_);
}

void PgConnection::Configure() {
    // Every statement of the store is a short look-up by key whose best plan does not depend on the
    // values. Left to itself the server plans a page anew at each run (a LIMIT given as a parameter
    // makes the one plan for all values look dearer), which costs more than running it.
    Checked(PQexec(connection_, "SET plan_cache_mode = force_generic_plan"));
}

void PgConnection::Execute(const char* sql) {
    ReopenIfDropped();
    Checked(PQexec(connection_, sql));
}

PgResult PgConnection::Run(const char* sql, const PgParams& params) {
    ReopenIfDropped();
    const std::string& name = Prepared(sql);
    return Checked(PQexecPrepared(connection_, name.c_str(), params.Count(), params.Values(),
                                  params.Lengths(), params.Formats(), /*resultFormat=*/0));
}

void PgConnection::ReopenIfDropped() {
    if (PQstatus(connection_) == CONNECTION_OK) return;
    prepared_.clear();
    PQreset(connection_);
    if (PQstatus(connection_) != CONNECTION_OK)
        throw StorageError(std::string("store: the database went away: ") + PQerrorMessage(connection_));
    Configure();
}

const std::string& PgConnection::Prepared(const char* sql) {
    auto found = prepared_.find(sql);
    if (found != prepared_.end()) return found->second;
    std::string name = "s" + std::to_string(prepared_.size());
    Checked(PQprepare(connection_, name.c_str(), sql, 0, nullptr));
    return prepared_.emplace(sql, std::move(name)).first->second;
}

PgResult PgConnection::Checked(PGresult* result) {
    PgResult owned(result);
    ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return owned;
    if (!result) throw StorageError(std::string("store: ") + PQerrorMessage(connection_));
    std::string primary = Field(result, PG_DIAG_MESSAGE_PRIMARY);
    if (primary.empty()) primary = PQerrorMessage(connection_);
    throw PgError("store: " + primary, Field(result, PG_DIAG_SQLSTATE));
}

} // namespace plimmo::server::detail
