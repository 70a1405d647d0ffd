/*
 * Puts the fixed options first and the caller's after them, then hands the whole command line to
 * BackendChild, which runs the program.
 */
#include "tests/screens/BackendProgram.h"

namespace plimmo::test {

namespace {

std::vector<std::string> Arguments(const std::filesystem::path& dataDir,
                                   const std::vector<std::string>& options) {
    // Port 0 lets the system pick a free port.
    std::vector<std::string> args = {
        "--listen",  "127.0.0.1:0", "--data", dataDir.string(),
        "--threads", "4",           "--set",  std::string("backendHeaderKey=") + BackendProgram::kHeaderKey};
    args.insert(args.end(), options.begin(), options.end());
    return args;
}

} // namespace

BackendProgram::BackendProgram(const std::filesystem::path& dataDir, const std::vector<std::string>& options)
    : BackendChild(PLIMMO_BACKEND_PROGRAM, Arguments(dataDir, options)) {}

} // namespace plimmo::test
