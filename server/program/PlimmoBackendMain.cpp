// plimmo-backend: the backend the app talks to. See server/README.md.

#include "server/Backend.h"
#include "server/BackendLog.h"

#include <csignal>
#include <iostream>
#include <thread>

namespace {

// Stops the backend on SIGINT or SIGTERM. The signals are blocked in every thread and taken here.
std::thread StopOnSignal(plimmo::server::Backend& backend, sigset_t signals) {
    return std::thread([&backend, signals] {
        int received = 0;
        sigwait(&signals, &received);
        backend.Stop();
    });
}

} // namespace

int main(int argc, char** argv) {
    using namespace plimmo::server;
    std::string error;
    std::optional<BackendOptions> options = ParseBackendOptions({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "plimmo-backend: " << error << "\n" << BackendUsage();
        return 2;
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    CipherSettings cipher = LoadCipherSettings(engine::Environment::Process(), options->settings);
    Backend backend({.options = *options, .cipher = cipher});
    if (!backend.Start(error)) {
        std::cerr << "plimmo-backend: " << error << "\n";
        return 1;
    }
    // One line on standard output, so scripts and tests can read the address.
    std::cout << "plimmo-backend listening on " << backend.BaseUrl() << std::endl;
    std::thread stopper = StopOnSignal(backend, signals);
    backend.Run();
    // Run also ends when the listener fails; wake the waiting thread then.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    LogBackendInfo("plimmo-backend: stopped");
    return 0;
}
