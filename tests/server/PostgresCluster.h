#pragma once
// A PostgreSQL server of one test program or benchmark: a new cluster in a temporary folder (initdb),
// served on a free loopback port by a postgres child process, stopped and removed when the object
// ends. A program that dies first (a crash, a time-out) takes its server with it. initdb refuses to
// run as root, and CI runs as root: then the cluster belongs to, and runs as, the user nobody.
//
//   if (PostgresCluster::ProgramsFolder().empty()) ...;   // not installed
//   PostgresCluster cluster(PostgresCluster::ProgramsFolder());
//   PostgresStorage store({.conninfo = cluster.FreshDatabase()});

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace plimmo::server::test {

class PostgresCluster {
public:
    // The folder holding initdb and postgres (the newest /usr/lib/postgresql/<version>/bin); empty when
    // PostgreSQL's programs are not installed.
    static std::filesystem::path ProgramsFolder();

    // Throws std::runtime_error, with the programs' output, when the cluster cannot be made or started.
    explicit PostgresCluster(std::filesystem::path programs);
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // The address of a new, empty database of its own. Safe from one thread at a time.
    std::string FreshDatabase();

private:
    // Starts one of the cluster's programs as the cluster's user; its output goes to the folder's log.
    // Its process id, or -1.
    pid_t Spawn(const std::string& program, const std::vector<std::string>& args);
    // Runs one to its end; false when it failed.
    bool Run(const std::string& program, const std::vector<std::string>& args);
    bool WaitUntilServing(pid_t server);
    void Start();
    void Stop();
    std::string Log() const;

    std::filesystem::path programs_;
    std::filesystem::path folder_;
    int port_ = 0;
    int databases_ = 0;
    pid_t server_ = -1;
};

} // namespace plimmo::server::test
