#pragma once
// One running backend: its store in the data folder, its endpoints, the request edge and the HTTP
// server, wired together. The program makes one from its options; tests make one the same way, with
// their own clock and sign-in check.
//
//   Backend backend({.options = options, .cipher = cipher});
//   if (!backend.Start(error)) ...;   // opens the store, applies --content, binds
//   std::cout << "listening on " << backend.BaseUrl() << std::endl;
//   backend.Run();                     // until Stop() from another thread

#include "server/BackendEdge.h"
#include "server/BackendOptions.h"
#include "server/BackendServer.h"
#include "server/SignInCheck.h"
#include "server/Storage.h"

#include <memory>
#include <string>

namespace plimmo::server {

struct BackendSetup {
    BackendOptions options;
    CipherSettings cipher;
    BackendClock clock = SystemClockMs;
    // None: every sign-in is refused.
    std::shared_ptr<SignInCheck> signIn;
    // Off only where losing the last commits to a power cut does not matter (benchmark seeding).
    bool syncEveryCommit = true;
};

// The store's file in the data folder.
inline constexpr const char* kStoreFileName = "backend.sqlite3";

class Backend {
public:
    explicit Backend(BackendSetup setup);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    bool Start(std::string& error);
    void Run() { server_->Run(); }
    void Stop() { server_->Stop(); }

    int Port() const { return server_->Port(); }
    std::string BaseUrl() const { return server_->BaseUrl(); }
    // Null before Start.
    Storage* Store() { return storage_.get(); }

private:
    bool OpenStore(std::string& error);
    bool ApplyContent(std::string& error);

    BackendSetup setup_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<BackendServices> services_;
    EndpointTable endpoints_;
    std::unique_ptr<BackendEdge> edge_;
    std::unique_ptr<BackendServer> server_;
};

} // namespace plimmo::server
