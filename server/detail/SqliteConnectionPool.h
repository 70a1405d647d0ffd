#pragma once
// Internal to the SQLite store: the connections of the store's threads. A caller leases one for the
// length of one operation; connections are opened when first needed and kept, so each keeps its
// prepared statements. A lease waits while every connection is out.

#include "server/detail/SqliteConnection.h"

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace plimmo::server::detail {

class SqliteConnectionPool {
public:
    class Lease {
    public:
        Lease(SqliteConnectionPool& pool, std::unique_ptr<SqliteConnection> connection)
            : pool_(pool), connection_(std::move(connection)) {}
        ~Lease() { pool_.Return(std::move(connection_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        SqliteConnection& operator*() { return *connection_; }
        SqliteConnection* operator->() { return connection_.get(); }

    private:
        SqliteConnectionPool& pool_;
        std::unique_ptr<SqliteConnection> connection_;
    };

    SqliteConnectionPool(std::filesystem::path file, bool syncEveryCommit, int size);

    Lease Acquire();

private:
    void Return(std::unique_ptr<SqliteConnection> connection);

    std::filesystem::path file_;
    bool syncEveryCommit_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<SqliteConnection>> idle_;
    int unopened_;
};

} // namespace plimmo::server::detail
