#pragma once
// Internal to the PostgreSQL store: a failure the database reported, with its five-character state
// code, so a transaction that lost a race (a unique key taken meanwhile, a deadlock) can run again.
// The text is the server's primary message only: its detail lines would quote the values.

#include "server/Storage.h"

#include <string>

namespace plimmo::server::detail {

class PgError : public StorageError {
public:
    PgError(const std::string& what, std::string state) : StorageError(what), state_(std::move(state)) {}

    const std::string& State() const { return state_; }
    // Running the whole transaction again may succeed: another transaction got there first.
    bool LostARace() const {
        return state_ == "23505" /* unique key */ || state_ == "40001" /* serialization */ ||
               state_ == "40P01" /* deadlock */;
    }

private:
    std::string state_;
};

} // namespace plimmo::server::detail
