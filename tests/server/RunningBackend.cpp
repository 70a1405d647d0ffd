/*
 * Starts a real backend inside the test process and stops it when the helper ends. The constructor
 * settles the store, starts the backend and only then gives Run to a thread; the destructor stops
 * it and joins that thread. The backend's clock reads an atomic that the test can move while
 * requests are being served.
 */
#include "tests/server/RunningBackend.h"

#include "tests/server/TestPostgres.h"

#include <stdexcept>

namespace plimmo::server::test {

namespace {

class ProofSignInCheck : public SignInCheck {
public:
    bool Proves(std::string_view account, std::string_view token) override {
        return token == "proof:" + std::string(account);
    }
};

} // namespace

CipherSettings TestCipher(bool encrypted) {
    return {"0123456789abcdef", encrypted};
}

RunningBackend::RunningBackend(RunningBackendSetup setup)
    : cipher_(TestCipher(setup.encrypted)),
      nowMs_(std::make_shared<std::atomic<std::int64_t>>(setup.startMs)) {
    if (setup.store == StoreKind::Postgres) {
        // Leaves backend_ null, which the destructor allows for; Port() and Store() dereference it
        // and must not be called then.
        if (!TestPostgres::Installed()) return;
        database_ = setup.database.empty() ? TestPostgres::FreshDatabase() : setup.database;
    }
    BackendOptions options;
    options.dataDir = folder_.Path() / "backend";
    options.database = database_;
    options.threads = 16;
    options.maxBodyBytes = setup.maxBodyBytes;
    options.certFile = setup.certFile;
    options.keyFile = setup.keyFile;
    // The clock holds its own shared pointer, so the counter lives as long as the clock does.
    auto now = nowMs_;
    backend_ = std::make_unique<Backend>(BackendSetup{.options = options,
                                                      .cipher = cipher_,
                                                      .clock = [now] { return now->load(); },
                                                      .signIn = std::make_shared<ProofSignInCheck>()});
    std::string error;
    if (!backend_->Start(error)) throw std::runtime_error("the test backend did not start: " + error);
    serving_ = std::thread([this] { backend_->Run(); });
}

RunningBackend::~RunningBackend() {
    if (!backend_) return;
    // Stop comes before join, which waits for Run to return.
    backend_->Stop();
    serving_.join();
}

} // namespace plimmo::server::test
