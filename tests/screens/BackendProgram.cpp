#include "tests/screens/BackendProgram.h"

#include <csignal>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace plimmo::test {

namespace {

constexpr std::string_view kListening = "plimmo-backend listening on ";

std::string ReadLine(int fd) {
    std::string line;
    char c = 0;
    while (line.size() < 512 && ::read(fd, &c, 1) == 1 && c != '\n')
        line.push_back(c);
    return line;
}

} // namespace

BackendProgram::BackendProgram(const std::filesystem::path& dataDir,
                               const std::vector<std::string>& options) {
    std::vector<std::string> args = {PLIMMO_BACKEND_PROGRAM,
                                     "--listen",
                                     "127.0.0.1:0",
                                     "--data",
                                     dataDir.string(),
                                     "--threads",
                                     "4",
                                     "--set",
                                     std::string("backendHeaderKey=") + kHeaderKey};
    args.insert(args.end(), options.begin(), options.end());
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
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    const std::string line = spawned == 0 ? ReadLine(out[0]) : "";
    ::close(out[0]);
    if (spawned != 0) pid_ = -1;
    if (!line.starts_with(kListening)) {
        Stop();
        throw std::runtime_error("the backend program did not start: " + line);
    }
    baseUrl_ = line.substr(kListening.size());
}

BackendProgram::~BackendProgram() {
    Stop();
}

void BackendProgram::Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

} // namespace plimmo::test
