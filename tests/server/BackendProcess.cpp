/*
 * Starts the backend program as a child process with a fixed command line, where port 0 lets the
 * system pick a free port.
 */
#include "tests/server/BackendProcess.h"

#include <vector>

namespace plimmo::server::test {

namespace {

std::vector<std::string> Arguments(const std::filesystem::path& dataDir, const std::string& database) {
    std::vector<std::string> args = {"--listen",  "127.0.0.1:0",
                                     "--data",    dataDir.string(),
                                     "--threads", "8",
                                     "--set",     "backendHeaderKey=0123456789abcdef",
                                     "--set",     "backendEncrypted=true"};
    // The data folder is passed in both cases; an empty address means that no database is named
    // and the folder holds the store.
    if (!database.empty()) args.insert(args.end(), {"--database", database});
    return args;
}

} // namespace

BackendProcess::BackendProcess(const std::filesystem::path& dataDir, const std::string& database)
    : BackendChild(PLIMMO_BACKEND_PROGRAM, Arguments(dataDir, database)) {}

} // namespace plimmo::server::test
