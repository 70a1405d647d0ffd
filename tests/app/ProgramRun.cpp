#include "tests/app/ProgramRun.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace plimmo::test {

namespace {

std::vector<std::string> ChildEnvironment(const ProgramRun::Request& request) {
    std::map<std::string, std::string> variables;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const auto equals = entry.find('=');
        if (equals != std::string::npos) variables[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    for (const auto& name : request.unset)
        variables.erase(name);
    for (const auto& [name, value] : request.set)
        variables[name] = value;
    std::vector<std::string> entries;
    for (const auto& [name, value] : variables)
        entries.push_back(name + "=" + value);
    return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& t : texts)
        pointers.push_back(t.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// In the child, between fork and exec: only async-signal-safe calls; any failure ends it with 127.
[[noreturn]] void Exec(const ProgramRun::Request& request, int outFd, int errFd, char** argv, char** env) {
    if (dup2(outFd, STDOUT_FILENO) < 0 || dup2(errFd, STDERR_FILENO) < 0) _exit(127);
    int devNull = open("/dev/null", O_RDONLY);
    if (devNull < 0 || dup2(devNull, STDIN_FILENO) < 0) _exit(127);
    if (!request.folder.empty() && chdir(request.folder.c_str()) != 0) _exit(127);
    if (request.asUser >= 0 && geteuid() == 0) {
        const auto id = static_cast<uid_t>(request.asUser);
        if (setgroups(0, nullptr) != 0 || setgid(id) != 0 || setuid(id) != 0) _exit(127);
    }
    execve(request.program.c_str(), argv, env);
    _exit(127);
}

} // namespace

ProgramRun ProgramRun::Start(const Request& request) {
    std::string pattern = (std::filesystem::temp_directory_path() / "plimmo-run-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the program's output");
    const std::filesystem::path outputs = pattern;
    const auto outFile = outputs / "out", errFile = outputs / "err";
    const int outFd = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> argTexts{request.program.string()};
    argTexts.insert(argTexts.end(), request.args.begin(), request.args.end());
    std::vector<std::string> envTexts = ChildEnvironment(request);
    std::vector<char*> argv = Pointers(argTexts), env = Pointers(envTexts);

    ProgramRun run;
    const pid_t child = outFd < 0 || errFd < 0 ? -1 : fork();
    if (child == 0) Exec(request, outFd, errFd, argv.data(), env.data());
    int waitStatus = 0;
    if (child > 0 && waitpid(child, &waitStatus, 0) == child)
        run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
    if (outFd >= 0) close(outFd);
    if (errFd >= 0) close(errFd);
    run.out = ReadAll(outFile);
    run.err = ReadAll(errFile);
    std::error_code ec;
    std::filesystem::remove_all(outputs, ec);
    return run;
}

std::vector<std::string> ProgramRun::ErrorLines() const {
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace plimmo::test
