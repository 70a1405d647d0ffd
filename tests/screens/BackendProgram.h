#pragma once
// The plimmo-backend program as a child process of a scenario test, on a free loopback port, with the
// test's header key and any further options (an operator's content file, the daily coins). Stopped
// with SIGTERM when the helper ends.
//
//   BackendProgram backend(dataDir, {"--content", file});
//   settings: backendBaseUrl = backend.BaseUrl(), backendHeaderKey = BackendProgram::kHeaderKey

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace plimmo::test {

class BackendProgram {
public:
    static constexpr const char* kHeaderKey = "0123456789abcdef";

    explicit BackendProgram(const std::filesystem::path& dataDir,
                            const std::vector<std::string>& options = {});
    ~BackendProgram();
    BackendProgram(const BackendProgram&) = delete;
    BackendProgram& operator=(const BackendProgram&) = delete;

    // "http://127.0.0.1:PORT/plimmoBackend/v1/", as the program printed it.
    const std::string& BaseUrl() const { return baseUrl_; }

private:
    void Stop();

    pid_t pid_ = -1;
    std::string baseUrl_;
};

} // namespace plimmo::test
