#pragma once
// A backend of the test's own: a fresh store (SQLite in a fresh data folder, or a fresh PostgreSQL
// database of the program's cluster), a free loopback port, serving on its own thread from
// construction until the helper ends. Several may share one PostgreSQL database, as several servers
// do. Where PostgreSQL is not installed a PostgreSQL backend is not started (the test skips). Its clock is
// the test's (Advance moves it), and its sign-in check accepts a token "proof:" + account id, so tests can
// sign in.
//
//   RunningBackend backend;
//   BackendClient device = backend.Device("device-a");
//   device.Register();

#include "server/Backend.h"
#include "tests/server/BackendClient.h"
#include "tests/server/StoreKind.h"
#include "tests/support/TempDataFolder.h"

#include <atomic>
#include <memory>
#include <thread>

namespace plimmo::server::test {

// The test cipher: a header key of its own, not the shipped one.
CipherSettings TestCipher(bool encrypted = true);

struct RunningBackendSetup {
    StoreKind store = StoreKind::Sqlite;
    // PostgreSQL: another backend's database to share; empty: a fresh one.
    std::string database;
    bool encrypted = true;
    std::size_t maxBodyBytes = 64 * 1024;
    std::int64_t startMs = 1'767'225'600'000; // 2026-01-01T00:00:00Z
    std::filesystem::path certFile;           // both set: TLS
    std::filesystem::path keyFile;
};

class RunningBackend {
public:
    explicit RunningBackend(RunningBackendSetup setup = {});
    ~RunningBackend();

    int Port() const { return backend_->Port(); }
    Storage& Store() { return *backend_->Store(); }
    const std::filesystem::path& DataDir() const { return folder_.Path(); }
    // The PostgreSQL database's address; empty for SQLite.
    const std::string& Database() const { return database_; }
    BackendClient Device(const std::string& deviceId) const {
        return BackendClient(Port(), deviceId, cipher_);
    }
    void AdvanceMs(std::int64_t ms) { nowMs_->fetch_add(ms); }
    std::int64_t NowMs() const { return nowMs_->load(); }

private:
    engine::test::TempDataFolder folder_;
    CipherSettings cipher_;
    std::string database_;
    std::shared_ptr<std::atomic<std::int64_t>> nowMs_;
    std::unique_ptr<Backend> backend_;
    std::thread serving_;
};

} // namespace plimmo::server::test
