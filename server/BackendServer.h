#pragma once
// The backend's HTTP side: POST requests under "/plimmoBackend/v1/" go to the request edge, with a
// pool of serving threads, keep-alive connections and no delay on small replies. Each open connection
// holds one serving thread (idle ones let go after two seconds), so the pool is sized for the devices
// talking at once, not for the processor. With a certificate
// it serves TLS through OpenSSL. Bodies are read up to the size limit; a longer one is not read and is
// answered with a failure record.
//
//   BackendServer server(edge, settings);
//   if (!server.Bind(error)) ...;       // the port is known from here (port 0 takes a free one)
//   std::thread serving([&] { server.Run(); });
//   ...
//   server.Stop();                      // Run returns
//   serving.join();

#include "server/BackendEdge.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace plimmo::server {

inline constexpr const char* kBackendPathPrefix = "/plimmoBackend/v1/";

struct ListenSettings {
    std::string host = "127.0.0.1";
    int port = 0;
    std::filesystem::path certFile; // both set: TLS
    std::filesystem::path keyFile;
    int threads = 64;
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
};

class BackendServer {
public:
    BackendServer(const BackendEdge& edge, ListenSettings settings);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Binds the address; false with the reason (a certificate that does not load, a taken port).
    bool Bind(std::string& error);
    int Port() const { return port_; }
    // "http://127.0.0.1:PORT/plimmoBackend/v1/" (https with TLS; IPv6 hosts in brackets).
    std::string BaseUrl() const;

    // Serves until Stop; call after a successful Bind.
    void Run();
    // From any thread; Run returns soon after.
    void Stop();

private:
    void Route();

    const BackendEdge& edge_;
    ListenSettings settings_;
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
    std::atomic<bool> serving_ = false;
    std::atomic<bool> stopRequested_ = false;
};

} // namespace plimmo::server
