#pragma once
// The plimmo-backend program as a child process of a scenario test, on a free loopback port, with the
// test's header key and any further options (an operator's content file, the daily coins). Stopped
// with SIGTERM when the helper ends.
//
//   BackendProgram backend(dataDir, {"--content", file});
//   settings: backendBaseUrl = backend.BaseUrl(), backendHeaderKey = BackendProgram::kHeaderKey

#include "tests/support/BackendChild.h"

#include <filesystem>
#include <string>
#include <vector>

namespace plimmo::test {

class BackendProgram : public engine::test::BackendChild {
public:
    static constexpr const char* kHeaderKey = "0123456789abcdef";

    explicit BackendProgram(const std::filesystem::path& dataDir,
                            const std::vector<std::string>& options = {});
};

} // namespace plimmo::test
