#pragma once
// ProgramRun: runs a program as a person would from a shell, and keeps what it printed and how it
// ended. For the tests of the plimmo program itself.
//
//   auto run = test::ProgramRun::Start({.program = kPlimmo, .args = {"--help"}});
//   EXPECT_EQ(run.status, 0);
//   EXPECT_NE(run.out.find("--open NAME"), std::string::npos);
//
// The child gets this process's environment less the variables named in `unset`, plus `set`; it
// starts in `folder` (this process's folder when empty) and, when `asUser` is not negative and this
// process may, runs under that user and group id.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace plimmo::test {

class ProgramRun {
public:
    struct Request {
        std::filesystem::path program;
        std::vector<std::string> args;
        std::filesystem::path folder;
        std::map<std::string, std::string> set;
        std::vector<std::string> unset;
        int asUser = -1;
    };

    int status = -1; // the exit status; 128 + the signal when a signal ended it
    std::string out; // standard output
    std::string err; // standard error

    static ProgramRun Start(const Request& request);
    // The lines of `err`, without their line ends.
    std::vector<std::string> ErrorLines() const;
};

} // namespace plimmo::test
