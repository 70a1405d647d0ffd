#pragma once
// Internal to the stores: the open connections of the store's threads. A caller leases one for the
// length of one operation; connections are opened when first needed and kept, so each keeps its
// prepared statements. A lease waits while every connection is out. A connection that failed to open
// leaves its place free for the next lease.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace plimmo::server::detail {

template <class Connection> class ConnectionPool {
public:
    using Opener = std::function<std::unique_ptr<Connection>()>;

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
            : pool_(pool), connection_(std::move(connection)) {}
        ~Lease() { pool_.Return(std::move(connection_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Connection& operator*() { return *connection_; }
        Connection* operator->() { return connection_.get(); }

    private:
        ConnectionPool& pool_;
        std::unique_ptr<Connection> connection_;
    };

    ConnectionPool(Opener open, int size) : open_(std::move(open)), unopened_(size < 1 ? 1 : size) {}

    Lease Acquire() {
        std::unique_lock lock(mutex_);
        returned_.wait(lock, [&] { return !idle_.empty() || unopened_ > 0; });
        if (!idle_.empty()) {
            std::unique_ptr<Connection> connection = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(connection));
        }
        --unopened_;
        lock.unlock();
        try {
            return Lease(*this, open_());
        } catch (...) {
            Return(nullptr);
            throw;
        }
    }

private:
    void Return(std::unique_ptr<Connection> connection) {
        {
            std::lock_guard lock(mutex_);
            if (connection)
                idle_.push_back(std::move(connection));
            else
                ++unopened_;
        }
        returned_.notify_one();
    }

    Opener open_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<Connection>> idle_;
    int unopened_;
};

} // namespace plimmo::server::detail
