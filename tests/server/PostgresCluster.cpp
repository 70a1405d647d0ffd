#include "tests/server/PostgresCluster.h"

#include "server/detail/PgConnection.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <netinet/in.h>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace plimmo::server::test {

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;
constexpr const char* kUser = "plimmo";

bool RunsAsRoot() {
    return ::geteuid() == 0;
}

// A loopback port nobody listens on now. Another program could take it before the server binds it:
// starting is then tried again on another.
int FreePort() {
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

fs::path MakeFolder() {
    std::string pattern = (fs::temp_directory_path() / "plimmo-pg-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the cluster");
    if (RunsAsRoot() && ::chown(pattern.c_str(), kNobody, kNobody) != 0)
        throw std::runtime_error("the cluster's folder cannot be handed to nobody");
    return pattern;
}

// In the child, between fork and exec: only async-signal-safe calls; a failure ends it with 127.
// The child is told to quit at once (SIGQUIT: the server's immediate shutdown) when the thread that
// made it ends; that request survives exec but not a change of user, so it is made after one.
[[noreturn]] void Exec(char** argv, int logFd) {
    if (::dup2(logFd, STDOUT_FILENO) < 0 || ::dup2(logFd, STDERR_FILENO) < 0) ::_exit(127);
    if (RunsAsRoot() && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
        ::_exit(127);
    if (::prctl(PR_SET_PDEATHSIG, SIGQUIT) != 0) ::_exit(127);
    ::execve(argv[0], argv, environ);
    ::_exit(127);
}

std::string Address(int port, const std::string& database) {
    return "host=127.0.0.1 port=" + std::to_string(port) + " user=" + kUser + " dbname=" + database;
}

} // namespace

fs::path PostgresCluster::ProgramsFolder() {
    const fs::path versions = "/usr/lib/postgresql";
    std::error_code missing;
    fs::path newest;
    int newestVersion = -1;
    for (const fs::directory_entry& entry : fs::directory_iterator(versions, missing)) {
        fs::path bin = entry.path() / "bin";
        int version = std::atoi(entry.path().filename().c_str());
        if (version > newestVersion && fs::exists(bin / "initdb") && fs::exists(bin / "postgres")) {
            newest = bin;
            newestVersion = version;
        }
    }
    return newest;
}

PostgresCluster::PostgresCluster(fs::path programs) : programs_(std::move(programs)), folder_(MakeFolder()) {
    const std::string data = (folder_ / "data").string();
    if (!Run("initdb", {"-D", data, "-U", kUser, "--auth=trust", "--no-sync", "-E", "UTF8", "--locale=C"}))
        throw std::runtime_error("initdb failed:\n" + Log());
    Start();
}

PostgresCluster::~PostgresCluster() {
    Stop();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void PostgresCluster::Start() {
    for (int attempt = 0; attempt < 3 && server_ < 0; ++attempt) {
        port_ = FreePort();
        // fsync off: a test's cluster never outlives a crash of its machine.
        server_ = Spawn("postgres", {"-D", (folder_ / "data").string(), "-p", std::to_string(port_), "-k",
                                     folder_.string(), "-c", "listen_addresses=127.0.0.1", "-c", "fsync=off",
                                     "-c", "max_connections=200"});
        if (server_ > 0 && !WaitUntilServing(server_)) server_ = -1;
    }
    if (server_ < 0) throw std::runtime_error("the PostgreSQL server did not start:\n" + Log());
}

// Until the server answers, or it has ended (a port taken meanwhile), or 30 s have passed.
bool PostgresCluster::WaitUntilServing(pid_t server) {
    const std::string address = Address(port_, "postgres");
    for (int tries = 0; tries < 3000; ++tries) {
        if (PQping(address.c_str()) == PQPING_OK) return true;
        int status = 0;
        if (::waitpid(server, &status, WNOHANG) == server) return false;
        ::usleep(10'000);
    }
    ::kill(server, SIGQUIT);
    ::waitpid(server, nullptr, 0);
    return false;
}

// SIGINT: the server's fast shutdown, which ends its sessions and waits for nothing else.
void PostgresCluster::Stop() {
    if (server_ < 0) return;
    ::kill(server_, SIGINT);
    ::waitpid(server_, nullptr, 0);
    server_ = -1;
}

std::string PostgresCluster::FreshDatabase() {
    std::string name = "test" + std::to_string(++databases_);
    detail::PgConnection admin(Address(port_, "postgres"));
    // The name is this helper's own counter, never outside input.
    std::string create = "CREATE DATABASE " + name;
    admin.Execute(create.c_str());
    return Address(port_, name);
}

pid_t PostgresCluster::Spawn(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> texts{(programs_ / program).string()};
    texts.insert(texts.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    int logFd = ::open((folder_ / "server.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (logFd < 0) return -1;
    pid_t child = ::fork();
    if (child == 0) Exec(argv.data(), logFd);
    ::close(logFd);
    return child;
}

bool PostgresCluster::Run(const std::string& program, const std::vector<std::string>& args) {
    pid_t child = Spawn(program, args);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string PostgresCluster::Log() const {
    std::ifstream file(folder_ / "server.log");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace plimmo::server::test
