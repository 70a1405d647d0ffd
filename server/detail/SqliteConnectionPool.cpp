/*
 * Lends out SQLite connections up to a fixed number. Open ones wait in idle_, and unopened_ counts
 * the slots that have no connection yet; mutex_ guards both, and a Lease hands its connection back
 * through Return when it ends.
 */
#include "server/detail/SqliteConnectionPool.h"

namespace plimmo::server::detail {

// A size below 1 becomes 1, since without a slot Acquire would wait for ever.
SqliteConnectionPool::SqliteConnectionPool(std::filesystem::path file, bool syncEveryCommit, int size)
    : file_(std::move(file)), syncEveryCommit_(syncEveryCommit), unopened_(size < 1 ? 1 : size) {}

SqliteConnectionPool::Lease SqliteConnectionPool::Acquire() {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [&] { return !idle_.empty() || unopened_ > 0; });
    if (!idle_.empty()) {
        std::unique_ptr<SqliteConnection> connection = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(connection));
    }
    --unopened_;
    // Opening can be slow, so it happens outside the lock; the slot is already taken, so other
    // threads cannot exceed the size meanwhile.
    lock.unlock();
    try {
        return Lease(*this, std::make_unique<SqliteConnection>(file_, syncEveryCommit_));
    } catch (...) {
        std::lock_guard relock(mutex_);
        // Without this, each failed open would shrink the pool for good.
        ++unopened_;
        returned_.notify_one();
        throw;
    }
}

void SqliteConnectionPool::Return(std::unique_ptr<SqliteConnection> connection) {
    {
        std::lock_guard lock(mutex_);
        if (connection)
            idle_.push_back(std::move(connection));
        else
            ++unopened_;
    }
    returned_.notify_one();
}

} // namespace plimmo::server::detail
