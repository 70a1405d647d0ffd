#include "tests/server/BackendProcess.h"

#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace plimmo::server::test {

namespace {

// The port at the end of "plimmo-backend listening on http://127.0.0.1:PORT/plimmoBackend/v1/".
int PortOfLine(const std::string& line) {
    std::size_t colon = line.rfind(':');
    return colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
}

std::string FirstLine(int fd) {
    std::string line;
    char c = 0;
    while (line.size() < 512 && ::read(fd, &c, 1) == 1 && c != '\n')
        line.push_back(c);
    return line;
}

} // namespace

BackendProcess::BackendProcess(const std::filesystem::path& dataDir, const std::string& database) {
    std::vector<std::string> args = {PLIMMO_BACKEND_PROGRAM,
                                     "--listen",
                                     "127.0.0.1:0",
                                     "--data",
                                     dataDir.string(),
                                     "--threads",
                                     "8",
                                     "--set",
                                     "backendHeaderKey=0123456789abcdef",
                                     "--set",
                                     "backendEncrypted=true"};
    if (!database.empty()) args.insert(args.end(), {"--database", database});
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("no pipe for the backend");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        pid_ = -1;
        throw std::runtime_error("the backend program did not start");
    }
    port_ = PortOfLine(FirstLine(out[0]));
    ::close(out[0]);
    if (port_ <= 0) {
        Kill();
        throw std::runtime_error("the backend program printed no address");
    }
}

BackendProcess::~BackendProcess() {
    if (pid_ > 0) Terminate();
}

void BackendProcess::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    WaitForExit();
}

int BackendProcess::Terminate() {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    return WaitForExit();
}

int BackendProcess::WaitForExit() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace plimmo::server::test
