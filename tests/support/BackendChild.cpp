/*
 * Runs the backend program as a child process and learns from its first output line where it
 * listens. The constructor spawns it with its output on a pipe and parses that line, or kills the
 * child and throws. A positive pid_ means a child still to be waited for; waiting resets it to -1,
 * so Kill, Terminate and the destructor may follow one another.
 */
#include "tests/support/BackendChild.h"

#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <stdexcept>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine::test {

namespace {

constexpr std::string_view kListening = "plimmo-backend listening on ";

std::string ReadLine(int fd) {
    std::string line;
    char c = 0;
    while (line.size() < 512 && ::read(fd, &c, 1) == 1 && c != '\n')
        line.push_back(c);
    return line;
}

// The port of "http://127.0.0.1:PORT/...".
int PortOf(const std::string& url) {
    // The search for the port's colon starts behind "://", past the scheme's own. No port gives 0,
    // which the constructor takes as failure.
    const std::size_t host = url.find("://");
    const std::size_t colon = host == std::string::npos ? host : url.find(':', host + 3);
    return colon == std::string::npos ? 0 : std::atoi(url.c_str() + colon + 1);
}

} // namespace

BackendChild::BackendChild(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> line = {program};
    line.insert(line.end(), args.begin(), args.end());
    // These pointers lead into the strings of `line`, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& arg : line)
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
    // The parent's write end is closed by now, so a child that dies silently ends the read instead
    // of blocking it.
    const std::string first = spawned == 0 ? ReadLine(out[0]) : "";
    ::close(out[0]);
    if (spawned != 0) pid_ = -1;
    if (first.starts_with(kListening)) {
        baseUrl_ = first.substr(kListening.size());
        port_ = PortOf(baseUrl_);
    }
    if (port_ <= 0) {
        // A throwing constructor runs no destructor, so the child is ended here.
        Kill();
        throw std::runtime_error("the backend program printed no address: " + first);
    }
}

BackendChild::~BackendChild() {
    Terminate();
}

void BackendChild::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    WaitForExit();
}

int BackendChild::Terminate() {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    return WaitForExit();
}

int BackendChild::WaitForExit() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    // A child ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace engine::test
