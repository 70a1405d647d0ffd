#pragma once
// Internal to the PostgreSQL store: runs one piece of work as one transaction and commits it. Several
// backends share the database, so two transactions may race for the same key (the same new device
// registering through two of them, two devices claiming one account); the loser sees the key taken,
// is rolled back and runs again, now finding the winner's row. Any other failure rolls back and
// throws. `work` must only touch the database, since it may run more than once.

#include "server/detail/PgConnection.h"
#include "server/detail/PgError.h"

#include <type_traits>

namespace plimmo::server::detail {

inline void RollBack(PgConnection& db) noexcept {
    try {
        db.Execute("ROLLBACK");
    } catch (...) {
        // The connection is gone, and the transaction with it.
    }
}

template <class Work> auto InPgTransaction(PgConnection& db, Work&& work) -> decltype(work()) {
    constexpr int kAttempts = 5;
    for (int attempt = 1;; ++attempt) {
        db.Execute("BEGIN");
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                db.Execute("COMMIT");
                return;
            } else {
                auto result = work();
                db.Execute("COMMIT");
                return result;
            }
        } catch (const PgError& e) {
            RollBack(db);
            if (!e.LostARace() || attempt == kAttempts) throw;
        } catch (...) {
            RollBack(db);
            throw;
        }
    }
}

} // namespace plimmo::server::detail
