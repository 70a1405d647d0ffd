#pragma once
// The plimmo-backend program as a child process of the test, on a free loopback port of its own, with
// the test cipher. It is stopped (SIGTERM) when the helper ends, unless the test killed it first.
//
//   BackendProcess backend(dataDir);             // its SQLite store in dataDir
//   BackendProcess backend(dataDir, address);    // or the PostgreSQL database at address
//   BackendClient device(backend.Port(), "device-a", TestCipher());
//   backend.Kill();  // SIGKILL, as a crash would end it

#include "tests/support/BackendChild.h"

#include <filesystem>
#include <string>

namespace plimmo::server::test {

class BackendProcess : public engine::test::BackendChild {
public:
    explicit BackendProcess(const std::filesystem::path& dataDir, const std::string& database = {});
};

} // namespace plimmo::server::test
