#pragma once
// Internal to the PostgreSQL store: the rows one statement answered, in text form, owned until the
// object ends.

#include <cstdint>
#include <libpq-fe.h>
#include <string>

namespace plimmo::server::detail {

class PgResult {
public:
    explicit PgResult(PGresult* result) : result_(result) {}
    ~PgResult() { PQclear(result_); }
    PgResult(PgResult&& other) noexcept : result_(other.result_) { other.result_ = nullptr; }
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;
    PgResult& operator=(PgResult&&) = delete;

    int Rows() const { return PQntuples(result_); }
    bool Empty() const { return Rows() == 0; }
    // Rows an INSERT, UPDATE or DELETE changed.
    std::int64_t Changed() const;

    std::int64_t Int(int row, int column) const;
    bool Bool(int row, int column) const;
    std::string Text(int row, int column) const;
    // A bytea column; empty when NULL.
    std::string Bytes(int row, int column) const;

private:
    PGresult* result_;
};

} // namespace plimmo::server::detail
