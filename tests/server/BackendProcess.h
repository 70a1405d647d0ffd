#pragma once
// The plimmo-backend program as a child process of the test, on a free loopback port of its own, with
// the test cipher. It is stopped (SIGTERM) when the helper ends, unless the test killed it first.
//
//   BackendProcess backend(dataDir);             // its SQLite store in dataDir
//   BackendProcess backend(dataDir, address);    // or the PostgreSQL database at address
//   BackendClient device(backend.Port(), "device-a", TestCipher());
//   backend.Kill();  // SIGKILL, as a crash would end it

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace plimmo::server::test {

class BackendProcess {
public:
    explicit BackendProcess(const std::filesystem::path& dataDir, const std::string& database = {});
    ~BackendProcess();
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    int Port() const { return port_; }
    void Kill();
    // SIGTERM, then waits; the exit status (-1 when it did not end by itself).
    int Terminate();

private:
    int WaitForExit();

    pid_t pid_ = -1;
    int port_ = 0;
};

} // namespace plimmo::server::test
