#pragma once
// A backend program as a child process of the test: started with its arguments, its first output line
// read ("plimmo-backend listening on http://127.0.0.1:PORT/plimmoBackend/v1/"), stopped with SIGTERM
// when the helper ends unless the test ended it first.
//
//   BackendChild child(program, {"--listen", "127.0.0.1:0", "--data", dir});
//   child.BaseUrl(); child.Port(); child.Kill();  // SIGKILL, as a crash would end it

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine::test {

class BackendChild {
public:
    // Throws std::runtime_error when the program does not start or prints no address.
    BackendChild(const std::string& program, const std::vector<std::string>& args);
    ~BackendChild();
    BackendChild(const BackendChild&) = delete;
    BackendChild& operator=(const BackendChild&) = delete;

    const std::string& BaseUrl() const { return baseUrl_; }
    int Port() const { return port_; }
    void Kill();
    // SIGTERM, then waits; the exit status (-1 when it did not end by itself).
    int Terminate();

private:
    int WaitForExit();

    pid_t pid_ = -1;
    std::string baseUrl_;
    int port_ = 0;
};

} // namespace engine::test
